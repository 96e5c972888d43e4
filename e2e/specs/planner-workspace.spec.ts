// The planner workspace in the real application: the closed state, New Project, Save As to disk,
// restoring after a restart and after a hard kill, Open of a bad file, closing the window with
// unsaved work, demos and a full local storage.
import { afterEach, describe, expect, it } from 'vitest';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { spawn } from 'node:child_process';
import { appBinary, makeDirs } from '../harness/app';
import type { RunningApp } from '../harness/app';
import { leaveAndReturn, openPlanner, navigate, relaunch, start } from '../harness/planner';
import { SCENES, longProject } from '../harness/longProject';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill().catch(() => undefined);
  app = undefined;
});

function menuEvent(target: RunningApp, name: string): Promise<void> {
  return target.page.evaluate((n) => {
    window.dispatchEvent(new CustomEvent(n));
  }, name);
}

const boardButton = (target: RunningApp) => target.page.locator('.planner-board-button');
const closedCard = (target: RunningApp) => target.page.getByText('No project open');

async function newProject(target: RunningApp): Promise<void> {
  await menuEvent(target, 'host-file-new');
  await expect.poll(() => boardButton(target).textContent()).toContain('Board');
}

/** Rename the shown board through the boards popup: an edit of the shown board. */
async function renameBoard(target: RunningApp, name: string): Promise<void> {
  await boardButton(target).click();
  await target.page.getByRole('button', { name: 'Rename board' }).first().click();
  const field = target.page.getByRole('textbox', { name: 'Board name' });
  await field.fill(name);
  await field.press('Enter');
  await target.page.keyboard.press('Escape');
  await expect.poll(() => boardButton(target).textContent()).toContain(name);
}

const unsavedDialog = (target: RunningApp) =>
  target.page.getByRole('dialog', { name: 'Unsaved Changes' });

describe('planner workspace', () => {
  it('starts closed, saves a new project as a document, and comes back after a restart', async () => {
    const dirs = makeDirs();
    app = await start({ dirs });
    await openPlanner(app);
    await expect.poll(() => closedCard(app!).isVisible()).toBe(true);
    const panel = app.page.locator('.planner-panel-button').first();
    expect(await panel.getAttribute('title')).toBe('Open a project first');
    expect(await panel.getAttribute('aria-disabled')).toBe('true');

    await newProject(app);
    await renameBoard(app, 'Harbour: Lights?');
    const chosen = join(dirs.root, 'Harbour.qlry');
    app.scriptDialogs([{ path: chosen }]);
    await menuEvent(app, 'host-file-save-as');
    await expect.poll(() => app!.page.title()).toBe('Harbour.qlry — Quillory');
    expect(app.dialogRequests()[0]).toMatchObject({
      kind: 'save',
      defaultPath: 'Harbour Lights.qlry',
    });

    const text = readFileSync(chosen, 'utf8');
    const doc = JSON.parse(text) as Record<string, unknown>;
    expect(text).toBe(JSON.stringify(doc, null, 2));
    expect(Object.keys(doc).slice(0, 5)).toEqual([
      'version',
      'savedAt',
      'planners',
      'activeId',
      'charProfiles',
    ]);
    const planners = doc.planners as Array<Record<string, unknown>>;
    expect(planners).toHaveLength(1);
    expect(planners[0]).toMatchObject({
      name: 'Harbour: Lights?',
      slotIds: [null, null, null, -1],
      chapterTitles: ['Track 1', null, null, 'Orphan Scenes'],
    });
    expect(doc.activeId).toBe(planners[0].id);
    await expect.poll(() => app!.page.locator('.planner-file-unsaved').count()).toBe(0);

    expect(await app.quit()).toBe(0);
    app = await relaunch({ dirs });
    await openPlanner(app);
    await expect.poll(() => closedCard(app!).isVisible()).toBe(true);
    await leaveAndReturn(app);
    await expect.poll(() => boardButton(app!).textContent()).toContain('Harbour: Lights?');
  });

  it('keeps an edit made right before the application is killed', async () => {
    const dirs = makeDirs();
    app = await start({ dirs });
    await openPlanner(app);
    await newProject(app);
    await renameBoard(app, 'Last Word');
    await app.kill('SIGKILL');

    app = await relaunch({ dirs });
    await openPlanner(app);
    await leaveAndReturn(app);
    await expect.poll(() => boardButton(app!).textContent()).toContain('Last Word');
  });

  it('refuses a corrupted file and keeps the open project', async () => {
    app = await start();
    await openPlanner(app);
    await newProject(app);
    await renameBoard(app, 'Keeper');
    // Saved first, so opening asks nothing.
    app.scriptDialogs([{ path: join(app.dirs.root, 'Keeper.qlry') }]);
    await menuEvent(app, 'host-file-save');
    await expect.poll(() => app!.page.title()).toBe('Keeper.qlry — Quillory');

    const broken = join(app.dirs.root, 'broken.qlry');
    writeFileSync(broken, '{"version": 1, "planners": [');
    app.scriptDialogs([{ path: broken }]);
    await menuEvent(app, 'host-file-open');
    await expect
      .poll(() => app!.page.getByRole('dialog').textContent())
      .toContain('Failed to open file. It may be corrupted or from an incompatible version.');
    await app.page.getByRole('button', { name: 'OK' }).click();
    expect(await boardButton(app).textContent()).toContain('Keeper');
    expect(await app.page.title()).toBe('Keeper.qlry — Quillory');
  });

  it('names a file Open could not read', async () => {
    app = await start();
    await openPlanner(app);
    const gone = join(app.dirs.root, 'Gone.qlry');
    app.scriptDialogs([{ path: gone }]);
    await menuEvent(app, 'host-file-open');
    await expect
      .poll(() => app!.page.getByRole('dialog').textContent())
      .toContain(`Could not read ${gone}: No such file or directory`);
  });

  it('opens a long document read off the page, showing how far it has come', async () => {
    app = await start();
    await openPlanner(app);
    const file = join(app.dirs.root, 'The Long Crossing.qlry');
    // ~12 MB: past the length read in place, so a worker fetches and reads it.
    writeFileSync(file, longProject(1_700_000));
    await app.page.evaluate(() => {
      const seen: string[] = ((window as { __reading?: string[] }).__reading = []);
      new MutationObserver(() => {
        const status = document.querySelector('.planner-file-reading');
        if (status?.textContent) seen.push(status.textContent);
      }).observe(document.body, { subtree: true, childList: true, characterData: true });
    });
    app.scriptDialogs([{ path: file }]);
    await menuEvent(app, 'host-file-open');
    await expect
      .poll(() => boardButton(app!).textContent(), { timeout: 30000 })
      .toContain('The Long Crossing');
    const shown = await app.page.evaluate(() => {
      const { board, binding } = window.__quilloryPlanner!.state;
      return { slots: board!.slotIds.length, file: binding?.name, last: board!.notes?.[1999] };
    });
    expect(shown.file).toBe('The Long Crossing.qlry');
    expect(shown.slots).toBeGreaterThanOrEqual(SCENES);
    expect(shown.last).toBe(JSON.parse(readFileSync(file, 'utf8')).planners[0].notes[1999]);
    const seen = await app.page.evaluate(() => (window as { __reading?: string[] }).__reading!);
    expect(seen[0]).toMatch(/^Opening “The Long Crossing\.qlry”… \d+%$/);
    expect(await app.page.locator('.planner-file-reading').count()).toBe(0);
  });

  it('asks before the window closes on unsaved work, again after a cancelled save', async () => {
    app = await start();
    await openPlanner(app);
    await newProject(app);
    await renameBoard(app, 'Unsaved Draft');

    await app.invoke('window_close', {});
    await unsavedDialog(app).waitFor();
    expect(await unsavedDialog(app).textContent()).toContain(
      'Your project has unsaved changes. Save to a .qlry file before closing?',
    );
    app.scriptDialogs([{ cancel: true }]);
    await app.page.getByRole('button', { name: 'Save & Close' }).click();
    await expect.poll(() => app!.dialogRequests().length).toBe(1);
    await unsavedDialog(app).waitFor();

    const exited = app.exited();
    // The window goes away under the click, so the click itself is not awaited to completion.
    await app.page
      .getByRole('button', { name: 'Close without Saving' })
      .click({ noWaitAfter: true })
      .catch(() => undefined);
    expect(await exited).toBe(0);
  });

  it('asks before New Project replaces unsaved work', async () => {
    app = await start();
    await openPlanner(app);
    await newProject(app);
    await renameBoard(app, 'Precious');
    await menuEvent(app, 'host-file-new');
    await unsavedDialog(app).waitFor();
    await app.page.getByRole('button', { name: 'Cancel' }).click();
    expect(await boardButton(app).textContent()).toContain('Precious');
    await menuEvent(app, 'host-file-new');
    await app.page.getByRole('button', { name: 'Open without Saving' }).click();
    await expect.poll(() => boardButton(app!).textContent()).toContain('Board');
  });

  it('runs Save As for a demo, even when it is unchanged', async () => {
    app = await start();
    await openPlanner(app);
    await menuEvent(app, 'host-demo-hamlet');
    await expect.poll(() => boardButton(app!).textContent()).toContain('Hamlet');
    const chosen = join(app.dirs.root, 'My Hamlet.qlry');
    app.scriptDialogs([{ path: chosen }]);
    await app.press('ctrl+s');
    await expect.poll(() => app!.page.title()).toBe('My Hamlet.qlry — Quillory');
    expect(app.dialogRequests()[0]).toMatchObject({ kind: 'save', defaultPath: 'Hamlet.qlry' });
    const saved = JSON.parse(readFileSync(chosen, 'utf8')) as {
      planners: Array<{ id: string; stackNotes: unknown[] }>;
    };
    expect(saved.planners[0].id).toBe('demo-hamlet');
    // The beat texts the stored registry leaves out are in the document.
    expect(saved.planners[0].stackNotes.some((notes) => Array.isArray(notes))).toBe(true);
  });

  it('leaves no keys or files of the demos it showed once another project is open', async () => {
    app = await start();
    await openPlanner(app);
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    for (const [event, name] of [
      ['host-demo-hamlet', 'Hamlet'],
      ['host-demo-oz', 'Oz'],
      ['host-demo-1984', '1984'],
    ]) {
      await menuEvent(app, event);
      await expect.poll(() => boardButton(app!).textContent()).toContain(name);
    }
    const demoFiles = () => readdirSync(dataDir).filter((file) => file.includes('demo-'));
    // The demo on show keeps its own; the two before it are gone.
    await expect
      .poll(() => demoFiles().length > 0 && demoFiles().every((file) => file.includes('demo-1984')))
      .toBe(true);
    // A version list the beat writer kept for the demo goes with it too.
    await app.page.evaluate(() => localStorage.setItem('qyl:snap:1:0', '[]'));
    await newProject(app);
    await expect.poll(demoFiles).toEqual([]);
    const demoKeys = await app.page.evaluate(() =>
      Object.keys(localStorage).filter(
        (key) => key.includes('demo-') || key.startsWith('qyl:snap:'),
      ),
    );
    expect(demoKeys).toEqual([]);
  });

  it('shows the quota notice when local storage is full, and the mirror keeps the work', async () => {
    app = await start();
    await openPlanner(app);
    await newProject(app);
    // Fill the store to the last byte: large pieces first, then ever smaller ones.
    await app.page.evaluate(() => {
      let i = 0;
      for (const size of [256 * 1024, 16 * 1024, 1024, 64, 1]) {
        const chunk = 'x'.repeat(size);
        for (;;) {
          try {
            localStorage.setItem(`filler-${i++}`, chunk);
          } catch {
            break;
          }
        }
      }
    });
    await renameBoard(app, 'Too Much Paper');
    const notice = app.page.getByRole('alert');
    await expect.poll(() => notice.textContent()).toContain('Storage is full.');
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    await expect
      .poll(() => readFileSync(join(dataDir, 'mrw-planners-v1.json'), 'utf8'))
      .toContain('"name":"Too Much Paper"');
    await notice.getByRole('button', { name: 'Dismiss' }).click();
    await expect.poll(() => notice.count()).toBe(0);
  });

  it('opens a file given at launch, and one handed over while running', async () => {
    const dirs = makeDirs();
    const board = (id: string, name: string) => ({ id, name, slotIds: [-1, null] });
    const given = join(dirs.root, 'Given Story.qlry');
    writeFileSync(given, JSON.stringify({ version: 1, planners: [board('b-given', 'Given')] }));
    const later = join(dirs.root, 'Later Story.qlry');
    writeFileSync(later, JSON.stringify({ version: 1, planners: [board('b-later', 'Later')] }));

    app = await relaunch({ dirs, files: [given] });
    await openPlanner(app);
    await expect.poll(() => boardButton(app!).textContent()).toContain('Given');
    expect(await app.page.title()).toBe('Given Story.qlry — Quillory');
    // The host serves the launch file's own bytes to the interface, beside the bridge.
    const served = await app.page.evaluate(
      () =>
        new Promise<[number, string]>((resolve) => {
          const request = new XMLHttpRequest();
          request.open('GET', '/~launch-file');
          request.onloadend = () => resolve([request.status, request.responseText]);
          request.send();
        }),
    );
    expect(served).toEqual([200, readFileSync(given, 'utf8')]);

    // A second start hands its file to the running application and exits.
    const second = spawn(appBinary, [later], { env: app.env, stdio: 'ignore' });
    expect(await new Promise((resolve) => second.once('exit', resolve))).toBe(0);
    await expect.poll(() => app!.page.title()).toBe('Later Story.qlry — Quillory');
    expect(await boardButton(app).textContent()).toContain('Later');
  });

  it('takes a file handed over while another page is shown to the planner', async () => {
    const dirs = makeDirs();
    const later = join(dirs.root, 'Handed Story.qlry');
    writeFileSync(
      later,
      JSON.stringify({
        version: 1,
        planners: [{ id: 'b-handed', name: 'Handed', slotIds: [-1, null] }],
      }),
    );
    app = await start({ dirs });
    expect(app.page.url()).toBe('app://quillory/');

    const second = spawn(appBinary, [later], { env: app.env, stdio: 'ignore' });
    expect(await new Promise((resolve) => second.once('exit', resolve))).toBe(0);
    await expect.poll(() => app!.page.url()).toBe('app://quillory/planner');
    await expect.poll(() => app!.page.title()).toBe('Handed Story.qlry — Quillory');
    expect(await boardButton(app).textContent()).toContain('Handed');
  });

  it("enables the planner's menu items only while the page is shown", async () => {
    app = await start();
    await openPlanner(app);
    // Save is on only with a project open; saving the new one asks where, and is cancelled.
    await menuEvent(app, 'host-file-new');
    await expect.poll(() => boardButton(app!).textContent()).toContain('Board');
    app.scriptDialogs(Array.from({ length: 20 }, () => ({ cancel: true as const })));
    await app.recordEvents(['host-file-save']);
    await expect
      .poll(async () => {
        await app!.press('ctrl+s');
        return (await app!.receivedEvents()).length;
      })
      .toBeGreaterThan(0);
    // Let a press still on its way land before counting.
    await new Promise((resolve) => setTimeout(resolve, 500));
    const shown = (await app.receivedEvents()).length;
    await navigate(app, '/');
    await app.page.locator('.planner-page').waitFor({ state: 'detached' });
    await app.press('ctrl+s');
    // The key press is handled at once; a moment is enough to be sure nothing came.
    await new Promise((resolve) => setTimeout(resolve, 500));
    expect(await app.receivedEvents()).toHaveLength(shown);
    await openPlanner(app);
    // On again once the page has restored the project and told the host what it can perform.
    await expect
      .poll(async () => {
        await app!.press('ctrl+s');
        return (await app!.receivedEvents()).length;
      })
      .toBeGreaterThan(shown);
  });
});
