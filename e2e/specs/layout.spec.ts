// Popovers of the planner in the real window: the card search's results and the Starter Packs
// menu stay inside the window at the usual size and at the smallest the window allows, every
// row of them reachable (the list scrolls itself when it is taller than the room it has).
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import type { RunningApp } from '../harness/app';
import { contentServiceMissing, startContentService } from '../harness/contentService';
import type { ContentService } from '../harness/contentService';
import { openPlanner, start } from '../harness/planner';

let app: RunningApp | undefined;
let service: ContentService | undefined;

beforeAll(async () => {
  if (contentServiceMissing) console.warn(`Skipped the layout tests: ${contentServiceMissing}`);
  else service = await startContentService();
  app = await start({ env: service ? { QUILLORY_CONTENT_URL: service.url } : {} });
  await openPlanner(app);
  await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-new')));
  await app.page.locator('section.sm-lane[aria-label="Track 1"]').waitFor();
});

afterAll(async () => {
  await app?.kill().catch(() => undefined);
  await service?.stop();
});

const SIZES = [
  { width: 1280, height: 800 },
  { width: 900, height: 600 },
];

async function resize(target: RunningApp, size: { width: number; height: number }) {
  await target.invoke('window_set_size', size);
  await expect
    .poll(() => target.page.evaluate(() => [window.innerWidth, window.innerHeight]))
    .toEqual([size.width, expect.any(Number)]);
}

/** How far the element reaches past each edge of the window (0 or less is inside). */
async function overflow(locator: Locator) {
  return locator.evaluate((el) => {
    const box = el.getBoundingClientRect();
    const view = document.documentElement;
    return Math.max(
      -box.left,
      -box.top,
      box.right - view.clientWidth,
      box.bottom - view.clientHeight,
    );
  });
}

/** Whether a click at the element's centre lands on it (nothing clips or covers it there). */
async function hit(locator: Locator) {
  return locator.evaluate((el) => {
    const box = el.getBoundingClientRect();
    const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return top !== null && el.contains(top);
  });
}

/** The first and last of the items, scrolled into their list, lie inside the window, uncovered. */
async function allReachable(items: Locator) {
  for (const item of [items.first(), items.last()]) {
    await item.scrollIntoViewIfNeeded();
    expect(await overflow(item)).toBeLessThanOrEqual(0);
    expect(await hit(item)).toBe(true);
  }
}

describe.each(SIZES)('at $width × $height', (size) => {
  it('shows every toolbar and starter bar control whole, none covering another', async () => {
    const page = app!.page;
    await resize(app!, size);
    const controls = page.locator(
      '.planner-toolbar button:visible, .sm-bar button:visible, .sm-bar [role="toolbar"] > *',
    );
    const count = await controls.count();
    expect(count).toBeGreaterThan(0);
    for (let index = 0; index < count; index += 1) {
      const control = controls.nth(index);
      const name = (await control.textContent())?.trim();
      const seen = { name, inside: (await overflow(control)) <= 0, uncovered: await hit(control) };
      expect(seen).toEqual({ name, inside: true, uncovered: true });
    }
  });

  it('keeps the card search results inside the window', async () => {
    const page = app!.page;
    await resize(app!, size);
    const field = page.getByRole('textbox', { name: 'Search techniques…' });
    await field.fill('');
    await field.fill('e');
    const results = page.getByRole('region', { name: 'Search results' });
    await results.waitFor();
    if (service) await results.locator('.qs-save').first().waitFor();
    expect(await overflow(results)).toBeLessThanOrEqual(0);
    if (service) {
      await allReachable(results.locator('.qs-save'));
    }
    await allReachable(results.locator('.qs-row'));
    await field.press('Escape');
    await results.waitFor({ state: 'detached' });
  });

  it('keeps the Starter Packs menu inside the window', async () => {
    const page = app!.page;
    await resize(app!, size);
    await page.getByRole('button', { name: /Starter Packs/ }).click();
    const menu = page.getByRole('menu', { name: 'Starter Packs' });
    await menu.waitFor();
    expect(await overflow(menu)).toBeLessThanOrEqual(0);
    await allReachable(menu.getByRole('menuitem'));
    await page.keyboard.press('Escape');
    await menu.waitFor({ state: 'detached' });
  });
});
