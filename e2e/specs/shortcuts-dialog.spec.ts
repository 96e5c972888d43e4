// The Keyboard Shortcuts dialog on the planner page: recording rules, save and reset.
import { afterEach, describe, expect, it } from 'vitest';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Locator } from 'playwright-core';
import { launchApp } from '../harness/app';
import type { RunningApp } from '../harness/app';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill();
  app = undefined;
});

function row(target: RunningApp, label: string): Locator {
  return target.page.locator('.shortcuts-row', {
    has: target.page.locator('.shortcuts-label', { hasText: new RegExp(`^${label}$`) }),
  });
}

describe('Keyboard Shortcuts dialog', () => {
  it('refuses reserved and used keys, records after a clear, saves and resets', async () => {
    app = await launchApp();
    await app.dismissWhatsNew();
    await app.page.evaluate(() =>
      window.dispatchEvent(new CustomEvent('host-navigate', { detail: '/planner' })),
    );
    await expect.poll(() => app!.page.url()).toBe('app://quillory/planner');
    await app.page.getByText('No project open').first().waitFor();
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-edit-shortcuts')));
    const dialog = app.page.getByRole('dialog', { name: 'Keyboard Shortcuts' });
    await dialog.waitFor();
    await expect
      .poll(() => row(app!, 'Timeline').locator('.shortcuts-key').textContent())
      .toBe('Ctrl+Shift+T');

    await row(app, 'Story Questions').locator('.shortcuts-key').click();
    expect(await row(app, 'Story Questions').locator('.shortcuts-key').textContent()).toBe(
      'Press keys…',
    );
    await app.page.keyboard.press('Control+Shift+Z');
    expect(await row(app, 'Story Questions').locator('.shortcuts-error').textContent()).toBe(
      'Reserved by macOS or Quillory',
    );

    await row(app, 'Timeline').locator('.shortcuts-key').click();
    await app.page.keyboard.press('Control+Shift+L');
    expect(await row(app, 'Timeline').locator('.shortcuts-error').textContent()).toBe(
      'Already used by Locations',
    );
    const save = dialog.getByRole('button', { name: 'Save', exact: true });
    expect(await save.isDisabled()).toBe(true);

    await row(app, 'Locations')
      .getByRole('button', { name: 'Clear shortcut for Locations' })
      .click();
    // An empty row's clear button works only while it records: record, then clear its error.
    await row(app, 'Story Questions').locator('.shortcuts-key').click();
    await row(app, 'Story Questions')
      .getByRole('button', { name: 'Clear shortcut for Story Questions' })
      .click();
    expect(await row(app, 'Story Questions').locator('.shortcuts-error').count()).toBe(0);
    await row(app, 'Timeline').locator('.shortcuts-key').click();
    await app.page.keyboard.press('Control+Shift+L');
    expect(await row(app, 'Timeline').locator('.shortcuts-key').textContent()).toBe('Ctrl+Shift+L');
    expect(await row(app, 'Locations').locator('.shortcuts-key').textContent()).toBe('—');

    await save.click();
    await dialog.getByText('Saved', { exact: true }).waitFor();
    const file = join(app.dirs.config, 'app.quillory.desktop', 'shortcuts.json');
    const saved = JSON.parse(readFileSync(file, 'utf8')) as Record<string, unknown>;
    expect(saved).toMatchObject({ view_timeline: 'CmdOrCtrl+Shift+L', view_locations: null });
    expect(await app.invoke('get_shortcuts')).toMatchObject({ view_timeline: 'CmdOrCtrl+Shift+L' });

    await dialog.getByRole('button', { name: 'Reset to Defaults' }).click();
    await expect
      .poll(() => row(app!, 'Timeline').locator('.shortcuts-key').textContent())
      .toBe('Ctrl+Shift+T');
    expect(existsSync(file)).toBe(false);

    await dialog.getByRole('button', { name: 'Close', exact: true }).click();
    await dialog.waitFor({ state: 'detached' });
  });
});
