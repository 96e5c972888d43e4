// Every project record and the board's prose in the real application: an edit of each survives
// leaving the planner, and a hard kill followed by a restart; keys other features own survive
// New Project.
import { afterEach, describe, expect, it } from 'vitest';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { isDeepStrictEqual } from 'node:util';
import { makeDirs } from '../harness/app';
import { SCENES, longProject } from '../harness/longProject';
import type { RunningApp } from '../harness/app';
import { leaveAndReturn, openPlanner, projectOpen, start } from '../harness/planner';
import { RECORD_SAMPLES } from '../../ui/planner/workspace/storage/recordSamples';
import { emptyRecords } from '../../ui/planner/model/recordTable';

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

  it('a hard kill at any moment after edits of every record loses no record that was kept, and Save writes what came back', async () => {
    const dirs = makeDirs();
    const chosen = join(dirs.root, 'Campaign.qlry');
    app = await start({ dirs });
    await openPlanner(app);
    await newProject(app);
    app.scriptDialogs([{ path: chosen }]);
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-save-as')));
    await expect.poll(() => app!.page.title()).toBe('Campaign.qlry — Quillory');
    // The project and its file binding are on disk a moment after the save.
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    const onDisk = (file: string, text: string) =>
      existsSync(join(dataDir, file)) && readFileSync(join(dataDir, file), 'utf8').includes(text);
    await expect
      .poll(
        () =>
          onDisk('mrw-session-v1.json', 'Campaign.qlry') &&
          onDisk('mrw-planners-v1.json', '"planners"'),
        { timeout: 1000 },
      )
      .toBe(true);

    // Each round sets every record to the other of its two values and renames the board, then
    // the process is killed that long after: each record must come back as it was before the
    // edit or after it, whole; from a second on, after it.
    const empty = emptyRecords() as unknown as Record<string, unknown>;
    let before: Record<string, unknown> = empty;
    let name = await app.page.evaluate(() => window.__quilloryPlanner!.state.board!.name);
    for (const [round, delay] of [0, 40, 300, 1200, 3000].entries()) {
      const target = round % 2 === 0 ? RECORD_SAMPLES : empty;
      const renamed = `Round ${round}`;
      await app.page.evaluate(
        ([values, n]) => {
          const ws = window.__quilloryPlanner!;
          for (const [record, value] of Object.entries(values)) {
            ws.setRecord(record as never, value as never);
          }
          ws.editBoard((state) => ({ ...state, board: { ...state.board, name: n } }));
        },
        [target, renamed] as const,
      );
      await new Promise((resolve) => setTimeout(resolve, delay));
      await app.kill('SIGKILL');

      app = await start({ dirs });
      await openPlanner(app);
      await leaveAndReturn(app);
      await projectOpen(app);
      const back = await app.page.evaluate(() => {
        const { records, board } = window.__quilloryPlanner!.state;
        return { records: records as unknown as Record<string, unknown>, name: board!.name };
      });
      for (const record of Object.keys(RECORD_SAMPLES)) {
        const kept = [before[record], target[record as keyof typeof target]];
        const value = back.records[record];
        expect({ delay, record, kept: kept.some((v) => isDeepStrictEqual(v, value)) }).toEqual({
          delay,
          record,
          kept: true,
        });
        if (delay >= 1000)
          expect({ delay, record, value }).toEqual({ delay, record, value: kept[1] });
      }
      expect([name, renamed]).toContain(back.name);
      await expect.poll(() => app!.page.title()).toContain('Campaign.qlry');

      // Save writes exactly what came back. (The host lets the page write only files chosen in
      // this run: after the restart, Save asks for the file again.)
      app.scriptDialogs([{ path: chosen }]);
      const asked = app.dialogRequests().length;
      await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-save')));
      await expect
        .poll(
          async () => {
            const saving = await app!.page.evaluate(() => window.__quilloryPlanner!.state.unsaved);
            return app!.dialogRequests().length > asked && !saving;
          },
          { timeout: 5000 },
        )
        .toBe(true);
      expect(app.dialogRequests().at(-1)).toMatchObject({ kind: 'save', defaultPath: chosen });
      const saved = JSON.parse(readFileSync(chosen, 'utf8')) as Record<string, unknown> & {
        planners: Array<{ name: string }>;
      };
      expect(saved.planners[0].name).toBe(back.name);
      for (const record of Object.keys(RECORD_SAMPLES)) {
        expect({ record, value: saved[record] ?? empty[record] }).toEqual({
          record,
          value: back.records[record],
        });
      }
      before = back.records;
      name = back.name;
    }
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
