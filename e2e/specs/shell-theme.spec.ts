// The colour theme in the real application: the toggle, what it stores, and the host window's
// own theme following it.
import { afterEach, describe, expect, it } from 'vitest';
import { launchApp } from '../harness/app';
import type { RunningApp } from '../harness/app';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill();
  app = undefined;
});

/**
 * Records the host commands the page sends from the start of every document: the bridge's
 * messages pass through the channel transport's `send`, which is wrapped as soon as it exists.
 */
async function recordHostCalls(target: RunningApp): Promise<void> {
  await target.page.addInitScript(() => {
    const calls: unknown[][] = [];
    (window as unknown as { __hostCalls: unknown[][] }).__hostCalls = calls;
    type Transport = { send(message: string): void; __recorded?: boolean };
    const wrap = (): boolean => {
      const transport = (window as unknown as { qt?: { webChannelTransport?: Transport } }).qt
        ?.webChannelTransport;
      if (!transport) return false;
      if (transport.__recorded) return true;
      const send = transport.send;
      transport.send = function (message: string) {
        try {
          const parsed = JSON.parse(message) as { method?: string; args?: unknown[] };
          if (parsed.method === 'invoke' && parsed.args) calls.push(parsed.args.slice(1));
        } catch {
          // not a bridge message
        }
        return send.call(this, message);
      };
      transport.__recorded = true;
      return true;
    };
    if (!wrap()) {
      const timer = setInterval(() => wrap() && clearInterval(timer), 1);
    }
  });
}

function themeCalls(target: RunningApp): Promise<unknown[]> {
  return target.page.evaluate(() =>
    (window as unknown as { __hostCalls: unknown[][] }).__hostCalls
      .filter(([name]) => name === 'window_set_theme')
      .map(([, args]) => (args as { theme: unknown }).theme),
  );
}

describe('theme', () => {
  it('toggles, persists across a restart, and sets the window theme each time', async () => {
    app = await launchApp();
    await recordHostCalls(app);
    await app.dismissWhatsNew();
    const root = app.page.locator('html');
    // Light at start: nothing stored yet, and the window is told so.
    await expect.poll(() => themeCalls(app!)).toEqual(['light']);
    expect(await root.getAttribute('class')).not.toContain('theme-obsidian');

    await app.page.getByRole('button', { name: 'Switch to dark mode' }).click();
    await expect.poll(() => root.getAttribute('class')).toContain('theme-obsidian');
    expect(await app.page.evaluate(() => localStorage.getItem('qyl-theme'))).toBe('obsidian');
    await expect.poll(() => themeCalls(app!)).toEqual(['light', 'dark']);
    await expect(
      app.page.getByRole('button', { name: 'Switch to light mode' }).isVisible(),
    ).resolves.toBe(true);

    // The next start opens dark and tells the host window.
    const dirs = app.dirs;
    expect(await app.quit()).toBe(0);
    app = await launchApp({ dirs });
    await recordHostCalls(app);
    await app.page.reload();
    await expect
      .poll(() => app!.page.locator('html').getAttribute('class'))
      .toContain('theme-obsidian');
    await expect.poll(() => themeCalls(app!)).toEqual(['dark']);

    await app.page.locator('#splash').waitFor({ state: 'detached' });
    await app.page.getByRole('button', { name: 'Switch to light mode' }).click();
    await expect.poll(() => themeCalls(app!)).toEqual(['dark', 'light']);
    expect(await app.page.evaluate(() => localStorage.getItem('qyl-theme'))).toBe('light');
  });

  it('treats any stored value other than "obsidian" as light', async () => {
    app = await launchApp();
    await app.page.evaluate(() => localStorage.setItem('qyl-theme', 'dark'));
    await app.page.reload();
    await app.page.locator('#splash').waitFor({ state: 'detached' });
    await app.page.getByRole('button', { name: 'Switch to dark mode' }).waitFor();
    expect(await app.page.locator('html').getAttribute('class')).not.toContain('theme-obsidian');
  });

  it('toggles from the native menu on a page other than the planner', async () => {
    app = await launchApp();
    await app.dismissWhatsNew();
    const config = await app.invoke<Record<string, unknown>>('get_shortcuts');
    await app.invoke('save_shortcuts', { config: { ...config, toggle_dark: 'CmdOrCtrl+Shift+D' } });
    const root = app.page.locator('html');
    expect(new URL(app.page.url()).pathname).toBe('/');
    expect(await root.getAttribute('class')).not.toContain('theme-obsidian');

    await app.press('ctrl+shift+d');
    await expect.poll(() => root.getAttribute('class')).toContain('theme-obsidian');
    await app.press('ctrl+shift+d');
    await expect.poll(() => root.getAttribute('class')).not.toContain('theme-obsidian');
  });
});
