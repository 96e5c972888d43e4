// Every project record and the board's prose in the real application: an edit of each survives
// leaving the planner, and a hard kill followed by a restart; keys other features own survive
// New Project.
import { afterEach, describe, expect, it } from 'vitest';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { makeDirs } from '../harness/app';
import { SCENES, longProject } from '../harness/longProject';
import type { RunningApp } from '../harness/app';
import { leaveAndReturn, openPlanner, projectOpen, start } from '../harness/planner';
import { RECORD_SAMPLES } from '../../ui/planner/workspace/storage/recordSamples';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill().catch(() => undefined);
  app = undefined;
});

async function newProject(target: RunningApp): Promise<void> {
  await target.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-new')));
  await projectOpen(target);
}

/** Rename the shown board, as the writer's edit of it. */
function renameShownBoard(target: RunningApp, name: string): Promise<void> {
  return target.page.evaluate(
    (n) =>
      window.__quilloryPlanner!.editBoard((state) => ({
        ...state,
        board: { ...state.board, name: n },
      })),
    name,
  );
}

const PROSE = 'The gate was already open when she reached it.';

/** Every record set to its sample, and prose typed into the first beat of the first scene. */
async function editEverything(target: RunningApp): Promise<void> {
  await target.page.evaluate(
    ([samples, prose]) => {
      const ws = window.__quilloryPlanner!;
      for (const [name, value] of Object.entries(samples)) {
        ws.setRecord(name as never, value as never);
      }
      ws.editBoard((state) => {
        const board = state.board;
        const slotStacks = board.slotStacks!.slice();
        slotStacks[0] = [-1];
        const stackNotes = (board.stackNotes ?? board.slotIds.map(() => null)).slice();
        stackNotes[0] = [prose];
        return { ...state, board: { ...board, slotStacks, stackNotes } };
      });
      // Then prose alone, as the writer goes on typing: kept by the board's prose journal.
      ws.editBoard((state) => {
        const stackNotes = state.board.stackNotes!.slice();
        stackNotes[0] = [`${prose} The lamps were out.`];
        return { ...state, board: { ...state.board, stackNotes } };
      });
    },
    [RECORD_SAMPLES, PROSE] as const,
  );
}

async function expectEverything(target: RunningApp): Promise<void> {
  const [records, prose] = await target.page.evaluate(() => {
    const { records, board } = window.__quilloryPlanner!.state;
    return [records, board?.stackNotes?.[0]] as const;
  });
  for (const [name, value] of Object.entries(RECORD_SAMPLES)) {
    expect({ name, value: records[name as keyof typeof records] }).toEqual({ name, value });
  }
  expect(prose).toEqual([`${PROSE} The lamps were out.`]);
}

describe('project records in working storage', () => {
  it('every record and the prose survive leaving the planner and a hard kill', async () => {
    const dirs = makeDirs();
    app = await start({ dirs });
    await openPlanner(app);
    await newProject(app);
    await editEverything(app);
    await leaveAndReturn(app);
    await projectOpen(app);
    await expectEverything(app);

    // Killed once the writes have reached the disk (within a second of the edit).
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    const ns = await app.page.evaluate(() => window.__quilloryPlanner!.state.namespace!);
    const written = (file: string, text: string) =>
      existsSync(join(dataDir, file)) && readFileSync(join(dataDir, file), 'utf8').includes(text);
    await expect
      .poll(
        () =>
          written(`mrw-extra-locs-v1-${ns}.json`, 'The Breakwater') &&
          written(`mrw-prose-journal-v1-${ns}.json`, 'The lamps were out.'),
        { timeout: 1000 },
      )
      .toBe(true);
    await app.kill('SIGKILL');

    app = await start({ dirs });
    await openPlanner(app);
    await leaveAndReturn(app);
    await projectOpen(app);
    await expectEverything(app);
  });

  it('SIGTERM with unsaved work exits at once, and the work comes back unsaved', async () => {
    const dirs = makeDirs();
    app = await start({ dirs });
    await openPlanner(app);
    await newProject(app);
    await renameShownBoard(app, 'Stopped Mid-Sentence');
    const exited = app.exited();
    const signalled = Date.now();
    app.process.kill('SIGTERM');
    await exited;
    expect(Date.now() - signalled).toBeLessThan(2000);

    app = await start({ dirs });
    await openPlanner(app);
    await leaveAndReturn(app);
    await projectOpen(app);
    const state = await app.page.evaluate(() => {
      const { board, unsaved } = window.__quilloryPlanner!.state;
      return { name: board?.name, unsaved };
    });
    expect(state).toEqual({ name: 'Stopped Mid-Sentence', unsaved: true });
    expect(await app.page.locator('.planner-file-unsaved').count()).toBe(1);
  });

  it('a large project opened over a small one is shown on return, however soon the planner is left', async () => {
    const dirs = makeDirs();
    app = await start({ dirs });
    await openPlanner(app);
    await newProject(app);
    await renameShownBoard(app, 'Small One');
    // Saved, so that opening asks nothing.
    app.scriptDialogs([{ path: join(dirs.root, 'Small One.qlry') }]);
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-save')));
    await expect.poll(() => app!.page.title()).toBe('Small One.qlry — Quillory');

    const large = join(dirs.root, 'The Long Crossing.qlry');
    writeFileSync(large, longProject(500_000));
    app.scriptDialogs([{ path: large }]);
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-open')));
    await expect
      .poll(() => app!.page.evaluate(() => window.__quilloryPlanner?.state.board?.name), {
        timeout: 15000,
      })
      .toBe('The Long Crossing');
    // Away at once, while the opened project's working copy is still being written.
    await leaveAndReturn(app);
    await projectOpen(app, 15000);
    const shown = await app.page.evaluate(() => {
      const { board, binding } = window.__quilloryPlanner!.state;
      return { name: board?.name, file: binding?.name, slots: board?.slotIds.length };
    });
    expect(shown).toMatchObject({ name: 'The Long Crossing', file: 'The Long Crossing.qlry' });
    expect(shown.slots).toBeGreaterThanOrEqual(SCENES);
  });

  it('after a restart, New Project asks about the unsaved working copy, and Continue brings it back', async () => {
    const dirs = makeDirs();
    app = await start({ dirs });
    await openPlanner(app);
    await newProject(app);
    await renameShownBoard(app, 'Unfinished Harbour');
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    await expect
      .poll(() => {
        try {
          return readFileSync(join(dataDir, 'mrw-planners-v1.json'), 'utf8');
        } catch {
          return '';
        }
      })
      .toContain('Unfinished Harbour');
    await app.kill('SIGKILL');

    app = await start({ dirs });
    await openPlanner(app);
    const proceed = app.page.getByRole('button', { name: 'Continue “Unfinished Harbour”' });
    await proceed.waitFor();
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-new')));
    const dialog = app.page.getByRole('dialog', { name: 'Unsaved Changes' });
    await expect
      .poll(() => dialog.textContent())
      .toContain('Your project “Unfinished Harbour” has unsaved changes.');
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    expect(await app.page.evaluate(() => window.__quilloryPlanner!.state.open)).toBe(false);

    await proceed.click();
    await projectOpen(app);
    expect(
      await app.page.evaluate(() => {
        const { board, unsaved } = window.__quilloryPlanner!.state;
        return [board?.name, unsaved];
      }),
    ).toEqual(['Unfinished Harbour', true]);
  });

  it('New Project keeps what other features store: favourites, seen notices, recents', async () => {
    app = await start();
    await openPlanner(app);
    const kept = {
      'mrw-favourites': '[12,40]',
      'mrw-psych-favourites': '[-100012]',
      'mrw-seen': '{"whatsNew":"1.5.19"}',
      'mrw-collab-name': 'Ines',
    };
    await app.page.evaluate((entries) => {
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, kept);
    await newProject(app);
    await leaveAndReturn(app);
    await projectOpen(app);
    const stored = await app.page.evaluate(
      (keys) => keys.map((key) => localStorage.getItem(key)),
      Object.keys(kept),
    );
    expect(stored).toEqual(Object.values(kept));
  });
});
