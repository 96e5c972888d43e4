// Window geometry across runs, files handed to the application, and the second window.
import { afterEach, describe, expect, it } from 'vitest';
import { spawn } from 'node:child_process';
import { existsSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { appBinary, launchApp, makeDirs } from '../harness/app';
import type { RunningApp } from '../harness/app';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill();
  app = undefined;
});

describe('windows and files', () => {
  it('restores the main window size on the next start, and the default without the file', async () => {
    const dirs = makeDirs();
    app = await launchApp({ dirs });
    await app.invoke('window_set_size', { width: 1420, height: 880 });
    await expect.poll(() => app!.invoke('window_inner_size')).toEqual({ width: 1420, height: 880 });
    expect(await app.quit()).toBe(0);
    const stateFile = join(dirs.config, 'app.quillory.desktop', '.window-state.json');
    expect(existsSync(stateFile)).toBe(true);

    app = await launchApp({ dirs });
    expect(await app.invoke('window_inner_size')).toEqual({ width: 1420, height: 880 });
    expect(await app.quit()).toBe(0);

    rmSync(stateFile);
    app = await launchApp({ dirs });
    expect(await app.invoke('window_inner_size')).toEqual({ width: 1280, height: 800 });
  });

  it('hands a file given on the command line to the page, and one from a second launch', async () => {
    const dirs = makeDirs();
    const story = join(dirs.root, 'My Story.qlry');
    writeFileSync(story, '{"version":1,"planners":[]}');
    app = await launchApp({ dirs, files: [story] });
    expect(await app.invoke('deep_link_get_current')).toEqual([`file://${encodeURI(story)}`]);
    // The file is readable through the scoped file system.
    expect(await app.invoke('fs_read_text_file', { path: story })).toContain('"planners"');

    await app.page.evaluate(() => {
      (window as unknown as { __links: unknown[] }).__links = [];
      window.addEventListener('host-deep-link', (e) =>
        (window as unknown as { __links: unknown[] }).__links.push((e as CustomEvent).detail),
      );
    });
    const second = join(dirs.root, 'Sequel.qlry');
    writeFileSync(second, '{}');
    const launcher = spawn(appBinary, [second], { env: app.env, stdio: 'ignore' });
    const code = await new Promise<number | null>((r) => launcher.on('exit', r));
    expect(code).toBe(0);
    await expect
      .poll(() => app!.page.evaluate(() => (window as unknown as { __links: unknown[] }).__links))
      .toEqual([[`file://${encodeURI(second)}`]]);
  });

  it('opens a second window by label and finds it', async () => {
    app = await launchApp();
    expect(await app.invoke('window_exists', { label: 'dashboard' })).toBe(false);
    await app.invoke('window_create', {
      label: 'dashboard',
      url: 'planner/dashboard',
      title: 'Quillory — Dashboard',
      width: 1000,
      height: 700,
      minWidth: 900,
      minHeight: 600,
      theme: 'dark',
    });
    expect(await app.invoke('window_exists', { label: 'dashboard' })).toBe(true);
    expect(
      await app.invokeError('window_create', {
        label: 'dashboard',
        url: 'planner/dashboard',
        title: 'x',
        width: 900,
        height: 600,
      }),
    ).toContain('already exists');
    const dashboard = await expect
      .poll(async () =>
        app!.page
          .context()
          .pages()
          .find((p) => p.url().endsWith('/planner/dashboard')),
      )
      .toBeTruthy();
    void dashboard;
    expect(await app.invoke('window_inner_size', { label: 'dashboard' })).toEqual({
      width: 1000,
      height: 700,
    });
    await app.invoke('window_destroy', { label: 'dashboard' });
    await expect.poll(() => app!.invoke('window_exists', { label: 'dashboard' })).toBe(false);
  });
});
