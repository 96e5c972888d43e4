// The application starts, serves the interface from its own origin and routes requests.
import { afterEach, describe, expect, it } from 'vitest';
import { launchApp } from '../harness/app';
import type { RunningApp } from '../harness/app';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill();
  app = undefined;
});

describe('start-up', () => {
  it('shows the home page at the app origin with the title "Quillory"', async () => {
    app = await launchApp();
    expect(app.page.url()).toBe('app://quillory/');
    await expect.poll(() => app!.page.title()).toBe('Quillory');
    await expect.poll(() => app!.page.locator('h1').first().textContent()).toBe('Quillory');
    expect(await app.invoke('window_inner_size')).toEqual({ width: 1280, height: 800 });
    // Embedded fonts, styles and scripts all came from the app scheme.
    const fonts = await app.page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family);
    });
    expect(fonts.join(',')).toMatch(/Marcellus/);
  });

  it('answers a route path with the interface document and its route', async () => {
    app = await launchApp();
    await app.page.goto('app://quillory/planner/dashboard');
    await expect.poll(() => app!.page.title()).toBe('Quillory Dashboard');
    await app.page.goto('app://quillory/no/such/page');
    await expect.poll(() => app!.page.title()).toBe('404: This page could not be found.');
    expect(await app.page.locator('body').textContent()).toContain('This page could not be found.');
    const status = await app.page.evaluate(async () => {
      const response = await fetch('/assets/missing-file.js').catch(() => null);
      return response ? response.status : 'failed';
    });
    expect(status).not.toBe(200);
  });

  it('keeps the page on its own origin and sends outside links to the system browser', async () => {
    app = await launchApp();
    await app.dismissWhatsNew();
    await app.page.evaluate(() => {
      const link = document.createElement('a');
      link.href = 'https://example.com/craft';
      link.textContent = 'outside';
      link.id = 'outside-link';
      link.style.cssText = 'position:fixed;left:40px;top:120px;z-index:10';
      document.body.appendChild(link);
    });
    await app.page.click('#outside-link', { noWaitAfter: true });
    await expect.poll(() => app!.openedByOpener()).toEqual(['https://example.com/craft']);
    expect(app.page.url()).toBe('app://quillory/');
  });

  it('persists local storage in its profile across restarts', async () => {
    app = await launchApp();
    await app.page.evaluate(() => localStorage.setItem('qyl-theme', 'obsidian'));
    const dirs = app.dirs;
    expect(await app.quit()).toBe(0);
    app = await launchApp({ dirs });
    expect(await app.page.evaluate(() => localStorage.getItem('qyl-theme'))).toBe('obsidian');
  });
});
