// @vitest-environment jsdom
// The prose store: an edit of one beat writes a journal proportional to the edit, and whatever
// point a hard stop cuts the ordered writes at, what the disk holds reads back as one of the
// states the writer had, with no chunk missing. The pack is written afresh once the journal
// grows, without breaking that.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { REGISTRY_FILE, emptyRecords, moveSlot, newBoard, proseFiles } from '../../model';
import type { PlannerBoard } from '../../model';
import { dataFilesSettled } from './dataFiles';
import { forgetProse, onlyProseChanged, resolveStoredBoards, writeProseChange } from './proseStore';
import { writeRegistry } from './workingStorage';

// The host's files as an in-memory folder; every completed write is logged in order.
const host = vi.hoisted(() => ({
  files: new Map<string, string>(),
  log: [] as Array<[string, string]>,
  parts: new Map<string, { path: string; text: string }>(),
}));
vi.mock('../../../platform/host', () => ({
  invoke: async (name: string, args: Record<string, string>) => {
    const done = (path: string, text: string) => {
      host.files.set(path, text);
      host.log.push([path, text]);
    };
    switch (name) {
      case 'path_app_local_data_dir':
        return '/data';
      case 'fs_read_text_file': {
        const text = host.files.get(args.path);
        if (text === undefined) throw new Error('No such file or directory');
        return text;
      }
      case 'fs_write_text_file':
        done(args.path, args.contents);
        return null;
      case 'fs_write_text_begin': {
        const id = `w${host.parts.size}`;
        host.parts.set(id, { path: args.path, text: '' });
        return id;
      }
      case 'fs_write_text_append':
        host.parts.get(args.id)!.text += args.contents;
        return null;
      case 'fs_write_text_commit': {
        const part = host.parts.get(args.id)!;
        done(part.path, part.text);
        return null;
      }
      default:
        return null;
    }
  },
  isHosted: () => false,
}));

const ID = 'b-1';
const words = (n: number, seed: number) =>
  Array.from({ length: n }, (_, i) => `w${(seed * 31 + i * 7) % 97}`).join(' ');

function start(): PlannerBoard {
  const board = newBoard('Crossing', 6, ID);
  return {
    ...board,
    notes: board.slotIds.map((_, i) => `<p>${words(40, i)}</p>`),
    slotSynopses: board.slotIds.map((_, i) => words(8, i + 50)),
    slotStacks: board.slotIds.map(() => [-1, -1]),
    stackNotes: board.slotIds.map((_, i) => [words(20, i + 100), null]),
  };
}

function typed(board: PlannerBoard, slot: number, beat: number, text: string): PlannerBoard {
  const stackNotes = board.stackNotes!.slice();
  const stack = stackNotes[slot]!.slice();
  stack[beat] = text;
  stackNotes[slot] = stack;
  return { ...board, stackNotes };
}

/** The prose of a board, for comparing states. */
const prose = (board: object) => {
  const { notes, stackNotes, slotSynopses } = board as Record<string, unknown>;
  return JSON.stringify([notes, stackNotes, slotSynopses]);
};

/** What a restart reads back from the files as they were after the first `count` writes. */
async function readBack(count: number): Promise<Record<string, unknown> | null> {
  const files = new Map<string, string>();
  for (const [path, text] of host.log.slice(0, count)) files.set(path, text);
  const mirror = files.get(`/data/${REGISTRY_FILE}`);
  if (mirror === undefined) return null;
  const saved = host.files;
  host.files = files;
  forgetProse();
  try {
    const planners = (JSON.parse(mirror) as { planners: unknown[] }).planners;
    const [board] = (await resolveStoredBoards(planners)) as Array<Record<string, unknown>>;
    return board;
  } finally {
    host.files = saved;
  }
}

let errors: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  host.files = new Map();
  host.log = [];
  forgetProse();
  errors = vi.spyOn(console, 'error');
});
afterEach(() => {
  errors.mockRestore();
  localStorage.clear();
});

describe('the prose store', () => {
  it('keeps a beat edit to a journal proportional to the edit, not to the project', async () => {
    const board = start();
    writeRegistry([board], ID);
    await dataFilesSettled();
    const before = host.log.length;
    const edited = typed(board, 3, 1, 'The gate was already open.');
    expect(onlyProseChanged(board, edited)).toBe(true);
    expect(writeProseChange(edited)).toBe(true);
    await dataFilesSettled();
    const written = host.log.slice(before);
    expect(written.map(([path]) => path)).toEqual([`/data/${proseFiles(ID).journal}`]);
    expect(written[0][1].length).toBeLessThan(400);
    expect(prose((await readBack(host.log.length))!)).toBe(prose(edited));
  });

  it('reads a board an earlier version stored whole, and stores it lean from then on', async () => {
    const whole = start();
    const [read] = (await resolveStoredBoards([whole])) as PlannerBoard[];
    expect(read).toBe(whole);
    writeRegistry([read], ID);
    await dataFilesSettled();
    const mirror = JSON.parse(host.files.get(`/data/${REGISTRY_FILE}`)!) as {
      planners: Array<Record<string, unknown>>;
    };
    expect(mirror.planners[0].stackNotes).toBeUndefined();
    expect(mirror.planners[0].storedProse).toBeDefined();
    expect(prose((await readBack(host.log.length))!)).toBe(prose(whole));
  });

  it('reads back one of the states the writer had, whatever write a hard stop cuts at', async () => {
    const states: PlannerBoard[] = [start()];
    const last = () => states[states.length - 1];
    writeRegistry([last()], ID);
    states.push(typed(last(), 2, 0, 'Rain on the ferry.'));
    writeProseChange(last());
    states.push({ ...last(), notes: last().notes!.map((n, i) => (i === 4 ? 'Thunder.' : n)) });
    writeProseChange(last());
    // A structural change: the registry is rewritten with the references moved.
    const moved = moveSlot({ board: last(), records: emptyRecords() }, 0, 5).board;
    states.push(moved);
    writeRegistry([last()], ID);
    states.push(typed(last(), 5, 1, 'She kept the letter.'));
    writeProseChange(last());
    // Long edits, until the journal passes its limit and the pack is written afresh.
    // Edits go on while writes are under way, the pack's among them.
    const packs = () => host.log.filter(([path]) => path.endsWith(proseFiles(ID).pack)).length;
    for (let i = 0; packs() < 2 || i < 12; i += 1) {
      states.push(typed(last(), i % 6, i % 2, i % 3 === 0 ? words(3000, 200 + i) : `Edit ${i}.`));
      writeProseChange(last());
      if (i % 2 === 1) await new Promise((resolve) => setTimeout(resolve, i % 4));
      if (i > 400) throw new Error('The pack was never written afresh');
    }
    await dataFilesSettled();

    const known = new Set(states.map((state) => prose(state)));
    for (let count = 0; count <= host.log.length; count += 1) {
      const board = await readBack(count);
      if (board) expect(known.has(prose(board))).toBe(true);
    }
    expect(prose((await readBack(host.log.length))!)).toBe(prose(last()));
    expect(errors).not.toHaveBeenCalled();
  });
});
