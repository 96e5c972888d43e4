// The host commands called from the real page, with their results and rejection texts.
import { afterEach, describe, expect, it } from 'vitest';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp } from '../harness/app';
import type { RunningApp } from '../harness/app';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill();
  app = undefined;
});

describe('host commands', () => {
  it('enforce_min_width widens a narrower window and never narrows one', async () => {
    app = await launchApp();
    await app.invoke('enforce_min_width', { width: 1600 });
    await expect.poll(() => app!.invoke('window_inner_size')).toEqual({ width: 1600, height: 800 });

    await app.invoke('window_set_size', { width: 1400, height: 820 });
    await expect.poll(() => app!.invoke('window_inner_size')).toEqual({ width: 1600, height: 820 });
    // The minimum was 1600: lowering it to 900 lets the window shrink to 1400.
    await app.invoke('enforce_min_width', { width: 900 });
    await app.invoke('window_set_size', { width: 1400, height: 820 });
    await expect.poll(() => app!.invoke('window_inner_size')).toEqual({ width: 1400, height: 820 });
    await app.invoke('enforce_min_width', { width: 900 });
    expect(await app.invoke('window_inner_size')).toEqual({ width: 1400, height: 820 });
  });

  it('rejects missing or ill-typed arguments with a message naming command and argument', async () => {
    app = await launchApp();
    const cases: Array<[string, Record<string, unknown>, string]> = [
      ['enforce_min_width', {}, 'width'],
      ['enforce_min_width', { width: -5 }, 'width'],
      ['open_file_with_default_app', {}, 'path'],
      ['set_planner_menu_active', { active: 1 }, 'active'],
    ];
    for (const [command, args, argument] of cases) {
      const error = await app.invokeError(command, args);
      expect(error).toContain(command);
      expect(error).toContain(`\`${argument}\``);
    }
    expect(await app.invokeError('no_such_command')).toContain('no_such_command');
  });

  it('set_planner_menu_active succeeds in any order', async () => {
    app = await launchApp();
    expect(await app.invoke('set_planner_menu_active', { active: false })).toBeNull();
    expect(await app.invoke('set_planner_menu_active', { active: true })).toBeNull();
    expect(await app.invoke('set_planner_menu_active', { active: true })).toBeNull();
  });

  it('open_file_with_default_app starts the opener without waiting, even for a missing file', async () => {
    app = await launchApp();
    // Only files the page may use are handed on: one in the application's data folder.
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    const missing = join(dataDir, 'does-not-exist.html');
    expect(await app.invoke('open_file_with_default_app', { path: missing })).toBeNull();
    await expect.poll(() => app!.openedByOpener()).toEqual([missing]);
  });

  it('open_file_with_default_app rejects with the system error when no opener can start', async () => {
    app = await launchApp({ env: { QUILLORY_OPENER: '/nonexistent/opener' } });
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    const error = await app.invokeError('open_file_with_default_app', {
      path: join(dataDir, 'print-export.html'),
    });
    expect(error).toBeTruthy();
    expect(error).toMatch(/No such file|not found|failed to start/i);
  });

  it('reads and writes only its own folders and the files the user chose', async () => {
    app = await launchApp();
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    expect(dataDir).toBe(join(app.dirs.data, 'app.quillory.desktop'));
    const file = join(dataDir, 'exports', 'mrw-planners-v1.json');
    // A folder that does not exist yet: the write fails, then succeeds once it is made.
    expect(await app.invokeError('fs_write_text_file', { path: file, contents: '{}' })).toMatch(
      /No such file|not exist/i,
    );
    await app.invoke('fs_mkdir', { path: join(dataDir, 'exports'), recursive: true });
    await app.invoke('fs_write_text_file', { path: file, contents: '{"planners":[]}' });
    expect(readFileSync(file, 'utf8')).toBe('{"planners":[]}');
    expect(await app.invoke('fs_read_text_file', { path: file })).toBe('{"planners":[]}');

    const outside = join(app.dirs.root, 'elsewhere.txt');
    writeFileSync(outside, 'private');
    expect(await app.invokeError('fs_read_text_file', { path: outside })).toMatch(/not allowed/);
    expect(
      await app.invokeError('fs_write_text_file', {
        path: `${dataDir}/../../escape.txt`,
        contents: 'x',
      }),
    ).toMatch(/not allowed/);

    // A path chosen in the save panel becomes writable.
    const chosen = join(app.dirs.root, 'Story.qlry');
    app.scriptDialogs([{ path: chosen }, { cancel: true }]);
    const saved = await app.invoke('dialog_save', {
      defaultPath: 'My Story.qlry',
      filters: [{ name: 'Scene Planner Project', extensions: ['qlry'] }],
    });
    expect(saved).toBe(chosen);
    await app.invoke('fs_write_text_file', { path: chosen, contents: '{"version":1}' });
    expect(readFileSync(chosen, 'utf8')).toBe('{"version":1}');
    expect(await app.invoke('dialog_open', { filters: [] })).toBeNull();
    const asked = app.dialogRequests();
    expect(asked[0]).toMatchObject({
      kind: 'save',
      defaultPath: 'My Story.qlry',
      filters: [{ name: 'Scene Planner Project', extensions: ['qlry'] }],
    });
    expect(asked[1]).toMatchObject({ kind: 'open' });
    expect(existsSync(`${chosen}.tmp`)).toBe(false);
  });
});
