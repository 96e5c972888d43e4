// Saved versions are kept under their beat's position, so when a board operation moves, inserts
// or removes cards, the shown board's versions move with their beats in the same step, and an
// undo of that step carries them back (versions of a removed beat return with it).
import { BEAT_SNAPSHOT_PREFIX, beatCount, isBeatSnapshotKey } from '../model';
import type { CardAddress, CardRelocation, HistoryStep, PlannerBoard } from '../model';
import { readStorageJson, removeStorage, storageKeys, writeStorage } from '../../platform/storage';
import type { Workspace, WorkspaceState } from '../workspace';
import type { BeatSnapshot, BoardIdentity, SnapshotMove } from './logic/snapshots';
import { readSnapshotList, relocateSnapshotLists, revertSnapshotMoves } from './logic/snapshots';

function storedLists(): Record<string, BeatSnapshot[]> {
  const lists: Record<string, BeatSnapshot[]> = {};
  for (const key of storageKeys()) {
    if (!key.startsWith(BEAT_SNAPSHOT_PREFIX) || !isBeatSnapshotKey(key)) continue;
    Object.defineProperty(lists, key, {
      value: readSnapshotList(readStorageJson(key)),
      enumerable: true,
      writable: true,
      configurable: true,
    });
  }
  return lists;
}

function storeLists(before: Record<string, BeatSnapshot[]>, after: Record<string, BeatSnapshot[]>) {
  for (const key of Object.keys(before)) {
    if (!Object.prototype.hasOwnProperty.call(after, key) || after[key].length === 0) {
      removeStorage(key);
    }
  }
  for (const key of Object.keys(after)) {
    if (after[key].length === 0) continue;
    const text = JSON.stringify(after[key]);
    if (JSON.stringify(before[key] ?? []) !== text) writeStorage(key, text);
  }
}

/** Every relocation of a step applied in order; returns what moved. */
function applyMoves(moves: readonly CardRelocation[], who: BoardIdentity): SnapshotMove[] {
  if (moves.length === 0) return [];
  const before = storedLists();
  let lists = before;
  const record: SnapshotMove[] = [];
  for (const relocate of moves) {
    const result = relocateSnapshotLists(lists, BEAT_SNAPSHOT_PREFIX, relocate, who);
    lists = result.lists;
    record.push(...result.moves);
  }
  storeLists(before, lists);
  return record;
}

/**
 * Where each card the step's board held came from, for versions saved after the step on a
 * card it had moved: undoing the step takes them back with the card.
 */
function inverse(board: PlannerBoard, moves: readonly CardRelocation[]): CardRelocation {
  const origin = new Map<string, CardAddress>();
  for (let slot = 0; slot < board.slotIds.length; slot++) {
    const beats: Array<number | null> = [null];
    for (let beat = 0; beat < beatCount(board, slot); beat++) beats.push(beat);
    for (const beat of beats) {
      let at: CardAddress | null = { slot, beat };
      for (const relocate of moves) at = at && relocate(at.slot, at.beat);
      if (at) origin.set(`${at.slot}:${at.beat}`, { slot, beat });
    }
  }
  return (slot, beat) => origin.get(`${slot}:${beat}`) ?? { slot, beat };
}

function undoMoves(step: HistoryStep, record: readonly SnapshotMove[], who: BoardIdentity): void {
  const before = storedLists();
  // Versions the step moved go back where they were; those saved since on a moved card follow it.
  const returned = revertSnapshotMoves(before, record);
  const moved = new Set(record.map((move) => move.entry.ts));
  const rest: Record<string, BeatSnapshot[]> = {};
  const kept: Record<string, BeatSnapshot[]> = {};
  for (const key of Object.keys(returned)) {
    Object.defineProperty(rest, key, {
      value: returned[key].filter((entry) => !moved.has(entry.ts)),
      enumerable: true,
      writable: true,
      configurable: true,
    });
    Object.defineProperty(kept, key, {
      value: returned[key].filter((entry) => moved.has(entry.ts)),
      enumerable: true,
      writable: true,
      configurable: true,
    });
  }
  const carried = relocateSnapshotLists(
    rest,
    BEAT_SNAPSHOT_PREFIX,
    inverse(step.before.board, step.moves),
    who,
  ).lists;
  for (const key of Object.keys(kept)) {
    if (kept[key].length === 0) continue;
    if (!Object.prototype.hasOwnProperty.call(carried, key)) {
      Object.defineProperty(carried, key, {
        value: [],
        enumerable: true,
        writable: true,
        configurable: true,
      });
    }
    carried[key] = [...carried[key], ...kept[key]].sort((a, b) => b.ts - a.ts);
  }
  storeLists(before, carried);
}

function identity(state: WorkspaceState): BoardIdentity | null {
  const boardId = state.board?.id;
  if (!boardId) return null;
  return { boardId, firstBoardId: state.boards[0]?.id ?? boardId };
}

/** Follows the workspace's history; returns the function that stops following. */
export function followCardMoves(ws: Workspace): () => void {
  const moved = new WeakMap<HistoryStep, SnapshotMove[]>();
  return ws.store.subscribe((next, previous) => {
    if (next.history === previous.history) return;
    const who = identity(next);
    if (!who) return;
    const after = next.history;
    const before = previous.history;
    const newest = after[after.length - 1];
    const last = before[before.length - 1];
    const amended =
      after.length === before.length &&
      after.slice(0, -1).every((entry, i) => entry === before[i]) &&
      newest !== last;
    if (newest?.kind === 'board' && !before.includes(newest)) {
      let relocations = newest.step.moves;
      let earlier: SnapshotMove[] = [];
      if (amended && last?.kind === 'board') {
        relocations = relocations.slice(last.step.moves.length);
        earlier = moved.get(last.step) ?? [];
      }
      moved.set(newest.step, [...earlier, ...applyMoves(relocations, who)]);
      return;
    }
    const undone =
      after.length === before.length - 1 && after.every((entry, i) => entry === before[i]);
    if (undone && last?.kind === 'board' && last.step.boardId === who.boardId) {
      const record = moved.get(last.step);
      if (record) undoMoves(last.step, record, who);
    }
  });
}
