// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import {
  emptyRecords,
  insertBeat,
  insertSlot,
  moveSlot,
  newProjectBoard,
  removeBeat,
} from '../model';
import { Workspace } from '../workspace';
import { followCardMoves } from './followCards';

const KEY = (slot: number, stack: number) => `qyl:snap:${slot}:${stack}`;
const version = (ts: number, board = 'b1') => ({
  ts,
  label: `v${ts}`,
  html: `<p>${ts}</p>`,
  board,
});
const read = (slot: number, stack: number) =>
  JSON.parse(localStorage.getItem(KEY(slot, stack)) ?? 'null') as unknown;

let ws: Workspace;
let stop: () => void;

beforeEach(async () => {
  localStorage.clear();
  ws = new Workspace();
  const board = newProjectBoard('b1');
  board.slotIds = [-1, -1, -1];
  board.chapterTitles = ['Track 1', null, null];
  await ws.present({
    boards: [board],
    activeId: 'b1',
    records: emptyRecords(),
    binding: null,
    demo: false,
  });
  ws.editBoard((state) => insertBeat(insertBeat(state, 0, 0), 0, 1));
  stop = followCardMoves(ws);
});

afterEach(() => {
  stop();
  ws.dispose();
});

describe('versions follow their beats', () => {
  it('moves a scene card’s versions with its slot and back on undo', () => {
    localStorage.setItem(KEY(0, -1), JSON.stringify([version(1)]));
    localStorage.setItem(KEY(2, -1), JSON.stringify([version(2), version(3, 'other')]));
    ws.editBoard((state) => moveSlot(state, 0, 2), { undoable: true });
    expect(read(2, -1)).toEqual([version(3, 'other'), version(1)].sort((a, b) => b.ts - a.ts));
    expect(read(1, -1)).toEqual([version(2)]);
    expect(read(0, -1)).toBeNull();
    ws.undo();
    expect(read(0, -1)).toEqual([version(1)]);
    expect(read(2, -1)).toEqual([version(3, 'other'), version(2)].sort((a, b) => b.ts - a.ts));
    expect(read(1, -1)).toBeNull();
  });

  it('drops a removed beat’s versions and brings them back with it, moving its neighbours', () => {
    localStorage.setItem(KEY(0, 0), JSON.stringify([version(1)]));
    localStorage.setItem(KEY(0, 1), JSON.stringify([version(2)]));
    ws.editBoard((state) => removeBeat(state, 0, 0), { undoable: true });
    expect(read(0, 0)).toEqual([version(2)]);
    expect(read(0, 1)).toBeNull();
    ws.undo();
    expect(read(0, 0)).toEqual([version(1)]);
    expect(read(0, 1)).toEqual([version(2)]);
  });

  it('carries a version saved after the step back with its card on undo', () => {
    ws.editBoard((state) => insertSlot(state, 0), { undoable: true });
    // Saved on the scene that the insertion pushed from slot 1 to slot 2.
    localStorage.setItem(KEY(2, -1), JSON.stringify([version(5)]));
    ws.undo();
    expect(read(1, -1)).toEqual([version(5)]);
    expect(read(2, -1)).toBeNull();
  });
});
