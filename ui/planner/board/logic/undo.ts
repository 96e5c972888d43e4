// Undo: snapshots of the shown board's arrays and the records that point into it, ten deep.
import type { BoardState, PlannerBoard, SlotReferenceRecords } from '../../model';
import { BEAT_ARRAY_FIELDS, SLOT_ARRAY_FIELDS } from '../../model';
import type { StackModeState } from './state';
import { carryView, unmoved } from './state';

export const UNDO_DEPTH = 10;

/**
 * Board fields a snapshot keeps besides the per-slot and per-beat arrays. Act markers and story
 * markers are kept too: duplicating a stack shifts act markers and marker drops move story
 * markers, and an undo has to put the board back exactly as it was.
 */
const BOARD_FIELDS = [
  'stickyNotes',
  'chapterSlotOrder',
  'chapterBeatOrder',
  'chapterOrder',
  'chapterColorMap',
  'actMarkers',
  'storyMarkers',
] as const;

/**
 * Records a snapshot keeps: the three story trackers, and the character and location entries
 * whose scene links move with slots (without them an undone move would leave those links off by
 * one).
 */
const RECORD_FIELDS = [
  'storyQuestions',
  'plantPayoffs',
  'knowledgeItems',
  'charProfiles',
  'charFacts',
  'charBackstory',
  'locationProfiles',
] as const;

type SnapshotBoardField =
  | (typeof BOARD_FIELDS)[number]
  | (typeof SLOT_ARRAY_FIELDS)[number]
  | (typeof BEAT_ARRAY_FIELDS)[number];

export interface UndoSnapshot {
  boardId: string;
  board: Partial<Pick<PlannerBoard, SnapshotBoardField>>;
  /** Which of the board's fields were absent, so that an undo removes them again. */
  absent: SnapshotBoardField[];
  records: Partial<SlotReferenceRecords>;
  /** Another board an operation also changed (a stack moved there), as it was before. */
  otherBoard?: PlannerBoard;
}

export type UndoHistory = readonly UndoSnapshot[];

const SNAPSHOT_FIELDS: readonly SnapshotBoardField[] = [
  ...SLOT_ARRAY_FIELDS,
  ...BEAT_ARRAY_FIELDS,
  ...BOARD_FIELDS,
];

/**
 * The snapshot taken before an operation. The model never changes arrays in place, so keeping
 * references to the current arrays is enough and costs nothing per slot.
 */
export function takeSnapshot(state: BoardState, otherBoard?: PlannerBoard): UndoSnapshot {
  const board: Record<string, unknown> = {};
  const absent: SnapshotBoardField[] = [];
  const source = state.board as unknown as Record<string, unknown>;
  for (const field of SNAPSHOT_FIELDS) {
    if (source[field] === undefined) absent.push(field);
    else board[field] = source[field];
  }
  const records: Record<string, unknown> = {};
  for (const field of RECORD_FIELDS) records[field] = state.records[field];
  const snapshot: UndoSnapshot = { boardId: state.board.id, board, absent, records };
  if (otherBoard) snapshot.otherBoard = otherBoard;
  return snapshot;
}

/** Keep `snapshot` as the newest step; the oldest goes once there are ten. */
export function pushSnapshot(history: UndoHistory, snapshot: UndoSnapshot): UndoHistory {
  const next = [...history, snapshot];
  return next.length > UNDO_DEPTH ? next.slice(next.length - UNDO_DEPTH) : next;
}

function changed(before: BoardState, after: BoardState): boolean {
  return before.board !== after.board || before.records !== after.records;
}

/**
 * Run an undoable operation: the snapshot is kept only when the operation changed something, so
 * a drop that did nothing does not use up an undo step. `otherBoard` is another board the
 * operation changes too (the target of a move), kept as it was so an undo can put it back.
 */
export function withUndo<S extends StackModeState>(
  state: S,
  history: UndoHistory,
  operation: (state: S) => S,
  otherBoard?: PlannerBoard,
): { state: S; history: UndoHistory } {
  const next = operation(state);
  if (!changed(state, next)) return { state: next, history };
  return { state: next, history: pushSnapshot(history, takeSnapshot(state, otherBoard)) };
}

/** The newest snapshot put back; null when there is nothing to undo or it is another board's. */
export function undo<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  history: UndoHistory,
): { state: StackModeState<R>; history: UndoHistory; otherBoard: PlannerBoard | null } | null {
  const snapshot = history[history.length - 1];
  if (!snapshot || snapshot.boardId !== state.board.id) return null;
  const board: Record<string, unknown> = { ...state.board, ...snapshot.board };
  for (const field of snapshot.absent) delete board[field];
  const restored = board as unknown as PlannerBoard;
  const records = { ...state.records, ...snapshot.records } as R;
  return {
    state: {
      board: restored,
      records,
      view: carryView(state.view, state.board, restored, unmoved),
    },
    history: history.slice(0, -1),
    otherBoard: snapshot.otherBoard ?? null,
  };
}
