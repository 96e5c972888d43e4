// Steps the planner specs share: a launch that waits for the page to settle, going to a route
// the way the host's navigation does, and leaving the planner and coming back.
import { expect } from 'vitest';
import { launchApp } from './app';
import type { LaunchOptions, RunningApp } from './app';

/** Launch and wait until the page has settled (the splash gone, the shell listening). */
export async function relaunch(options: LaunchOptions = {}): Promise<RunningApp> {
  const launched = await launchApp(options);
  await launched.page.waitForFunction(() => !document.getElementById('splash'));
  return launched;
}

/** `relaunch`, with the what's-new notice out of the way for specs that click the page. */
export async function start(options: LaunchOptions = {}): Promise<RunningApp> {
  const launched = await relaunch(options);
  await launched.dismissWhatsNew();
  return launched;
}

export async function navigate(target: RunningApp, path: string): Promise<void> {
  await target.page.evaluate(
    (p) => window.dispatchEvent(new CustomEvent('host-navigate', { detail: p })),
    path,
  );
}

export async function openPlanner(target: RunningApp): Promise<void> {
  await navigate(target, '/planner');
  await target.page.locator('.planner-page').waitFor();
}

/** Leave the planner for the home page and come back. */
export async function leaveAndReturn(target: RunningApp): Promise<void> {
  await navigate(target, '/');
  await target.page.locator('.planner-page').waitFor({ state: 'detached' });
  await openPlanner(target);
}

/** Waits until the shown planner has a project open (a long one takes a while to restore). */
export async function projectOpen(target: RunningApp, timeout = 1000): Promise<void> {
  await expect
    .poll(() => target.page.evaluate(() => window.__quilloryPlanner?.state.open), { timeout })
    .toBe(true);
}
