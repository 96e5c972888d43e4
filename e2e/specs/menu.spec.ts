// The native menu driven with real key presses, and the shortcuts file it keeps.
import { afterEach, describe, expect, it } from 'vitest';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeDirs } from '../harness/app';
import { openPlanner } from '../harness/planner';
import type { RunningApp } from '../harness/app';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill();
  app = undefined;
});

const shortcutsFile = (app: RunningApp) =>
  join(app.dirs.config, 'app.quillory.desktop', 'shortcuts.json');

describe('application menu', () => {
  it('navigates with Ctrl+1 and sends New Project to the planner from the home page', async () => {
    app = await launchApp();
    await app.press('ctrl+1');
    await expect.poll(() => app!.page.url()).toBe('app://quillory/planner');
    await app.page.evaluate(() =>
      window.dispatchEvent(new CustomEvent('host-navigate', { detail: '/' })),
    );
    await expect.poll(() => app!.page.url()).toBe('app://quillory/');
    await app.recordEvents(['host-navigate', 'host-file-new']);
    await app.press('ctrl+n');
    await expect.poll(() => app!.receivedEvents()).toEqual([['host-navigate', '/planner']]);
  });

  it('fires planner-only accelerators only while the planner is shown', async () => {
    app = await launchApp();
    await app.recordEvents(['host-file-save', 'host-view-dashboard', 'host-navigate']);
    await app.press('ctrl+s');
    await app.invoke('set_planner_menu_active', { active: true });
    await app.invoke('set_planner_commands', { ids: ['file-save'] });
    await app.press('ctrl+s');
    await app.invoke('set_planner_menu_active', { active: false });
    await app.press('ctrl+s');
    await app.invoke('set_planner_menu_active', { active: true });
    await app.press('ctrl+n');
    await expect.poll(() => app!.receivedEvents()).toEqual([['host-file-save', null]]);
  });

  it('applies a saved accelerator at once, keeps it across a restart and resets it', async () => {
    const dirs = makeDirs();
    app = await launchApp({ dirs });
    expect(existsSync(shortcutsFile(app))).toBe(false);
    const config = await app.invoke<Record<string, unknown>>('get_shortcuts');
    expect(config).toMatchObject({ version: 2, toggle_dark: null, nav_planner: 'CmdOrCtrl+1' });

    await app.invoke('save_shortcuts', {
      config: { ...config, toggle_dark: 'CmdOrCtrl+Alt+Shift+D' },
    });
    const text = readFileSync(shortcutsFile(app), 'utf8');
    expect(text.startsWith('{\n  "version": 2,\n  "view_locations": "CmdOrCtrl+Shift+L",')).toBe(
      true,
    );
    expect(text).toContain('"toggle_dark": "CmdOrCtrl+Alt+Shift+D"');
    await app.recordEvents(['host-toggle-dark-mode']);
    await app.press('ctrl+alt+shift+d');
    await expect.poll(() => app!.receivedEvents()).toEqual([['host-toggle-dark-mode', null]]);
    expect(await app.quit()).toBe(0);

    app = await launchApp({ dirs });
    expect(await app.invoke('get_shortcuts')).toMatchObject({
      toggle_dark: 'CmdOrCtrl+Alt+Shift+D',
    });
    await app.recordEvents(['host-toggle-dark-mode']);
    await app.press('ctrl+alt+shift+d');
    await expect.poll(() => app!.receivedEvents()).toHaveLength(1);

    const defaults = await app.invoke('reset_shortcuts');
    expect(defaults).toMatchObject({ version: 2, toggle_dark: null });
    expect(existsSync(shortcutsFile(app))).toBe(false);
    await app.press('ctrl+alt+shift+d');
    await new Promise((r) => setTimeout(r, 500));
    expect(await app.receivedEvents()).toHaveLength(1);
  });

  it('rejects a malformed configuration from the page', async () => {
    app = await launchApp();
    expect(
      await app.invokeError('save_shortcuts', { config: { version: 2, nav_atlas: 2 } }),
    ).toContain('nav_atlas');
    expect(await app.invokeError('save_shortcuts', {})).toContain('`config`');
  });

  it('keeps an item of an unbuilt feature off until a command of the page performs it', async () => {
    app = await launchApp();
    await app.dismissWhatsNew();
    const config = await app.invoke<Record<string, unknown>>('get_shortcuts');
    await app.invoke('save_shortcuts', {
      config: { ...config, file_export: 'CmdOrCtrl+Alt+Shift+E' },
    });
    await openPlanner(app);
    await app.recordEvents(['host-file-export']);
    await app.page.waitForFunction(() => window.__quilloryPlannerCommands !== undefined);
    // Export is not built: no feature registers its command, so the item is off.
    await app.press('ctrl+alt+shift+e');
    await new Promise((resolve) => setTimeout(resolve, 1000));
    expect(await app.receivedEvents()).toEqual([]);

    // A feature registering it turns the item on.
    await app.page.evaluate(() =>
      window.__quilloryPlannerCommands?.registerCommand({
        id: 'export',
        label: 'Export',
        run: () => undefined,
      }),
    );
    await expect
      .poll(async () => {
        await app!.press('ctrl+alt+shift+e');
        return (await app!.receivedEvents()).length > 0;
      })
      .toBe(true);
    expect((await app.receivedEvents())[0]).toEqual(['host-file-export', null]);
  });
});
