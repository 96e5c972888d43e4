// The host file services as the pages call them, against the real host: panels, the local data
// directory and the dashboard window.
import { afterEach, describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp } from '../harness/app';
import type { RunningApp } from '../harness/app';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill();
  app = undefined;
});

/** The file services' console lines from now on (not the browser's own network notes). */
function consoleErrors(target: RunningApp): string[] {
  const errors: string[] = [];
  target.page.on('console', (message) => {
    if (message.type() === 'error' && /^(Host|Dashboard) /.test(message.text())) {
      errors.push(message.text());
    }
  });
  return errors;
}

describe('host file services', () => {
  it('hostSaveFile writes the chosen file and names it; a cancelled panel is silent', async () => {
    app = await launchApp();
    const errors = consoleErrors(app);
    const chosen = join(app.dirs.root, 'Story.qlry');
    app.scriptDialogs([{ path: chosen }, { cancel: true }]);

    const saved = await app.page.evaluate(() =>
      window.__quilloryFiles!.hostSaveFile('{"version":1}', 'Untitled.qlry'),
    );
    expect(saved).toEqual({ name: 'Story.qlry', path: chosen });
    expect(readFileSync(chosen, 'utf8')).toBe('{"version":1}');
    expect(app.dialogRequests()[0]).toMatchObject({
      kind: 'save',
      defaultPath: 'Untitled.qlry',
      filters: [{ name: 'Scene Planner Project', extensions: ['qlry'] }],
    });

    expect(
      await app.page.evaluate(() => window.__quilloryFiles!.hostSaveFile('x', 'a.qlry')),
    ).toBeNull();
    expect(app.dialogRequests()).toHaveLength(2);
    expect(errors).toEqual([]);
  });

  // The host keeps its web profile in the local data directory, so that directory exists once
  // the application runs; the create-and-retry path is covered by the unit tests.
  it('hostWriteJson writes compact JSON into the local data directory; hostReadJson reads it', async () => {
    app = await launchApp();
    const dataDir = await app.invoke<string>('path_app_local_data_dir');

    const value = { planners: [{ id: 'b1', name: 'Draft' }], activeId: 'b1' };
    await app.page.evaluate(
      (v) => window.__quilloryFiles!.hostWriteJson('mrw-planners-v1.json', v),
      value,
    );
    expect(readFileSync(join(dataDir, 'mrw-planners-v1.json'), 'utf8')).toBe(JSON.stringify(value));
    expect(
      await app.page.evaluate(() => window.__quilloryFiles!.hostReadJson('mrw-planners-v1.json')),
    ).toEqual(value);
    expect(
      await app.page.evaluate(() => window.__quilloryFiles!.hostReadJson('missing.json')),
    ).toBeNull();
  });

  it('hostOpenDashboard opens one dashboard window and shows it again on a second call', async () => {
    app = await launchApp();
    const errors = consoleErrors(app);
    await app.page.evaluate(() => window.__quilloryFiles!.hostOpenDashboard());
    expect(await app.invoke('window_exists', { label: 'dashboard' })).toBe(true);
    expect(await app.invoke('window_inner_size', { label: 'dashboard' })).toEqual({
      width: 1600,
      height: 900,
    });
    await app.page.evaluate(() => window.__quilloryFiles!.hostOpenDashboard());
    await app.page.evaluate(() =>
      Promise.all([
        window.__quilloryFiles!.hostOpenDashboard(),
        window.__quilloryFiles!.hostOpenDashboard(),
      ]),
    );
    const dashboards = () =>
      app!.page
        .context()
        .pages()
        .filter((page) => page.url().endsWith('/planner/dashboard'));
    await expect.poll(() => dashboards().length).toBe(1);
    await expect.poll(() => dashboards()[0].title()).toBe('Quillory Dashboard');
    // Give a wrongly created second window time to show up before counting again.
    await app.page.waitForTimeout(500);
    expect(dashboards()).toHaveLength(1);
    expect(errors).toEqual([]);
  });
});
