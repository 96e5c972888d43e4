// The project history's pure part: an undo step keeps the board and records as they were before
// and after a change, and reverting it puts back exactly what the change altered. Whatever was
// changed since (prose typed, a question added, a profile edited) stays as it is now: a value is
// reverted only where it still holds what the step left, and an edit made since to a card the
// step moved is carried back to where that card stood.
import { BEAT_ARRAY_FIELDS, SLOT_ARRAY_FIELDS } from './boardFields';
import type { PlannerBoard } from './boardTypes';
import { isRecord, setOwn } from './guards';
import type { ProjectRecords } from './projectTypes';
import type { CardAddress, CardRelocation } from './relocation';
import { RECORD_ENTRIES } from './recordTable';

/** The relocations a change applied to one board's card addresses, in order. */
export interface BoardMove {
  boardId: string;
  relocate: CardRelocation;
}

let capturing: BoardMove[] | null = null;

/**
 * Run a change and collect the relocations it applies (every board operation reports its
 * relocation through `noteRelocation`). Operations are synchronous, so the collection is the
 * change's own even though it is gathered outside the arguments.
 */
export function captureMoves<T>(change: () => T): { result: T; moves: BoardMove[] } {
  const outer = capturing;
  const moves: BoardMove[] = [];
  capturing = moves;
  try {
    return { result: change(), moves };
  } finally {
    capturing = outer;
  }
}

/** Called by the board operations with every relocation they apply. */
export function noteRelocation(boardId: string, relocate: CardRelocation): void {
  capturing?.push({ boardId, relocate });
}

export interface ProjectState {
  board: PlannerBoard;
  records: ProjectRecords;
}

/** One undo step: the states around a change of the shown board (and the records with it). */
export interface HistoryStep {
  boardId: string;
  before: ProjectState;
  after: ProjectState;
  moves: readonly CardRelocation[];
  /** Another board the change rewrote (a stack moved there), before and after. */
  otherBoard?: { before: PlannerBoard; after: PlannerBoard };
}

export const HISTORY_DEPTH = 10;

export function historyStep(
  before: ProjectState,
  after: ProjectState,
  moves: readonly BoardMove[],
  otherBoard?: HistoryStep['otherBoard'],
): HistoryStep {
  const boardId = before.board.id;
  const own = moves.filter((move) => move.boardId === boardId).map((move) => move.relocate);
  const step: HistoryStep = { boardId, before, after, moves: own };
  if (otherBoard) step.otherBoard = otherBoard;
  return step;
}

/** Keep `step` as the newest; the oldest goes past the depth. */
export function pushStep(history: readonly HistoryStep[], step: HistoryStep): HistoryStep[] {
  return [...history, step].slice(-HISTORY_DEPTH);
}

/** A step that also covers a follow-up change (the empty cells added once a drag ends). */
export function amendStep(
  step: HistoryStep,
  after: ProjectState,
  moves: readonly BoardMove[],
): HistoryStep {
  const own = moves.filter((move) => move.boardId === step.boardId).map((m) => m.relocate);
  return { ...step, after, moves: [...step.moves, ...own] };
}

// ---- reverting values ---------------------------------------------------------------------------

type Item = { id: string } & Record<string, unknown>;

const isItem = (value: unknown): value is Item =>
  isRecord(value) && typeof (value as { id?: unknown }).id === 'string';
const isItemList = (value: unknown): value is Item[] => Array.isArray(value) && value.every(isItem);

/**
 * `current` with the change from `before` to `after` taken back. Where `current` still holds what
 * the change left, the old value returns; lists of items with ids and plain objects are reverted
 * item by item and field by field, so what changed since survives; any other value changed since
 * is kept as it is now.
 */
export function revertValue(before: unknown, after: unknown, current: unknown): unknown {
  if (current === after) return before;
  if (before === after) return current;
  if (isItemList(before) && isItemList(after) && isItemList(current)) {
    return revertItems(before, after, current);
  }
  if (isRecord(before) && isRecord(after) && isRecord(current)) {
    return revertFields(before, after, current);
  }
  return current;
}

function revertFields(
  before: Record<string, unknown>,
  after: Record<string, unknown>,
  current: Record<string, unknown>,
): Record<string, unknown> {
  const result: Record<string, unknown> = { ...current };
  for (const key of new Set([...Object.keys(before), ...Object.keys(after)])) {
    if (before[key] === after[key]) continue;
    const value = revertValue(before[key], after[key], current[key]);
    if (value === undefined) delete result[key];
    else setOwn(result, key, value);
  }
  return result;
}

function revertItems(before: Item[], after: Item[], current: Item[]): Item[] {
  const was = new Map(before.map((item) => [item.id, item]));
  const left = new Map(after.map((item) => [item.id, item]));
  const result: Item[] = [];
  for (const item of current) {
    const old = was.get(item.id);
    const made = left.get(item.id);
    if (old === made || made === undefined) {
      result.push(item);
      continue;
    }
    const value = revertValue(old, made, item);
    if (value !== undefined) result.push(value as Item);
  }
  // Items the change removed come back where they stood, unless removed again since.
  const present = new Set(current.map((item) => item.id));
  before.forEach((item, index) => {
    if (!left.has(item.id) && !present.has(item.id)) {
      result.splice(Math.min(index, result.length), 0, item);
    }
  });
  return result;
}

// ---- reverting a board --------------------------------------------------------------------------

const SLOT_FIELDS: ReadonlySet<string> = new Set(SLOT_ARRAY_FIELDS);
const BEAT_FIELDS: ReadonlySet<string> = new Set(BEAT_ARRAY_FIELDS);

const addressKey = (slot: number, beat: number | null): string => `${slot}:${beat ?? ''}`;

/** Where each card of the board after the change stood before it. */
function addressesBefore(
  board: PlannerBoard,
  moves: readonly CardRelocation[],
): Map<string, CardAddress> {
  const map = new Map<string, CardAddress>();
  const follow = (address: CardAddress): void => {
    let at: CardAddress | null = address;
    for (const relocate of moves) {
      at = relocate(at.slot, at.beat);
      if (!at) return;
    }
    map.set(addressKey(at.slot, at.beat), address);
  };
  board.slotIds.forEach((_, slot) => {
    follow({ slot, beat: null });
    const beats = board.slotStacks?.[slot]?.length ?? 0;
    for (let beat = 0; beat < beats; beat += 1) follow({ slot, beat });
  });
  return map;
}

type Slots = unknown[];

/**
 * One of the board's parallel arrays with the change taken back: the old array, with every
 * element edited since carried to where its card stood before the change.
 */
function revertArray(
  field: string,
  before: Slots,
  after: Slots,
  current: Slots,
  origin: () => Map<string, CardAddress>,
): Slots {
  // Slots added or removed since, outside the history, leave no way to match elements.
  if (current.length !== after.length) return before;
  const result = before.slice();
  const beats = BEAT_FIELDS.has(field);
  for (let slot = 0; slot < current.length; slot += 1) {
    const now = current[slot];
    const left = after[slot];
    if (now === left) continue;
    if (!beats || !Array.isArray(now) || !Array.isArray(left) || now.length !== left.length) {
      const from = origin().get(addressKey(slot, null));
      if (from && from.slot < result.length) result[from.slot] = now;
      continue;
    }
    for (let beat = 0; beat < now.length; beat += 1) {
      if (now[beat] === left[beat]) continue;
      const from = origin().get(addressKey(slot, beat));
      if (!from || from.beat === null || from.slot >= result.length) continue;
      const stack = result[from.slot];
      if (!Array.isArray(stack) || from.beat >= stack.length) continue;
      const copy = stack === before[from.slot] ? stack.slice() : stack;
      copy[from.beat] = now[beat];
      result[from.slot] = copy;
    }
  }
  return result;
}

function revertBoard(step: HistoryStep, current: PlannerBoard): PlannerBoard {
  const before = step.before.board as unknown as Record<string, unknown>;
  const after = step.after.board as unknown as Record<string, unknown>;
  const now = current as unknown as Record<string, unknown>;
  if (current === step.after.board) return step.before.board;
  let origin: Map<string, CardAddress> | null = null;
  const originOf = () => (origin ??= addressesBefore(step.after.board, step.moves));
  const result: Record<string, unknown> = { ...now };
  for (const field of new Set([...Object.keys(before), ...Object.keys(after)])) {
    const [was, left, is] = [before[field], after[field], now[field]];
    if (was === left) continue;
    let value: unknown;
    if (is === left) value = was;
    else if (
      (SLOT_FIELDS.has(field) || BEAT_FIELDS.has(field)) &&
      Array.isArray(was) &&
      Array.isArray(left) &&
      Array.isArray(is)
    ) {
      value = revertArray(field, was, left, is, originOf);
    } else value = revertValue(was, left, is);
    if (value === undefined) delete result[field];
    else result[field] = value;
  }
  return result as unknown as PlannerBoard;
}

/** The records with the step's changes taken back, for the records undo covers. */
function revertRecords(step: HistoryStep, current: ProjectRecords): ProjectRecords {
  let result: ProjectRecords | null = null;
  for (const entry of RECORD_ENTRIES) {
    if (!entry.undoable) continue;
    const was = step.before.records[entry.name];
    const left = step.after.records[entry.name];
    if (was === left) continue;
    result ??= { ...current };
    (result as unknown as Record<string, unknown>)[entry.name] = revertValue(
      was,
      left,
      current[entry.name],
    );
  }
  return result ?? current;
}

/** The shown board and records with the step taken back; what changed since is kept. */
export function revertStep(step: HistoryStep, current: ProjectState): ProjectState {
  return { board: revertBoard(step, current.board), records: revertRecords(step, current.records) };
}
