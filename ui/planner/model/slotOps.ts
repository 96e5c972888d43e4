// Slot operations: insert, remove, move and swap slots, keeping every parallel array aligned.
import type { CardId, PerSlot, PlannerBoard } from './boardTypes';
import { BEAT_ARRAY_FIELDS, CARD_SLOT_FIELDS, beatArray, slotArray, slotFill } from './boardFields';
import type { BoardState } from './boardState';
import { withReferencesMoved } from './boardState';
import type { SlotReferenceRecords } from './projectTypes';
import { slotInserted, slotMoved, slotRemoved, slotsSwapped } from './relocation';

/** For each new slot index, the old index it takes its values from; -1 for a new slot. */
type SlotSource = Int32Array;

/** Every per-slot array except track titles, and every per-beat array, rebuilt from `source`. */
function rearrangeSlots(board: PlannerBoard, source: SlotSource): PlannerBoard {
  const next: Record<string, unknown> = { ...board };
  for (const field of CARD_SLOT_FIELDS) {
    const values = slotArray(board, field);
    if (!values) continue;
    const fill = slotFill(field);
    const out = new Array<unknown>(source.length);
    for (let i = 0; i < source.length; i += 1) {
      const from = source[i];
      out[i] = from < 0 ? fill : (values[from] ?? fill);
    }
    next[field] = out;
  }
  for (const field of BEAT_ARRAY_FIELDS) {
    const values = beatArray(board, field);
    if (!values) continue;
    const out = new Array<unknown>(source.length);
    for (let i = 0; i < source.length; i += 1) {
      const from = source[i];
      out[i] = from < 0 ? null : (values[from] ?? null);
    }
    next[field] = out;
  }
  return next as unknown as PlannerBoard;
}

function identitySource(length: number): SlotSource {
  const source = new Int32Array(length);
  for (let i = 0; i < length; i += 1) source[i] = i;
  return source;
}

function paddedTitles(titles: PerSlot<string>, length: number): PerSlot<string> {
  const padded = titles.slice(0, length);
  while (padded.length < length) padded.push(null);
  return padded;
}

export interface InsertSlotOptions {
  /** The scene card of the new slot; empty by default. */
  cardId?: CardId | null;
  /**
   * Which track a slot inserted at a track's first position joins: the following track (it takes
   * the title, as a card dropped before a track's first card does) or the preceding one (as a cell
   * added at the end of that track).
   */
  joins?: 'following' | 'preceding';
}

/** Insert a slot at `index` (0 … slot count); references at or after it shift up. */
export function insertSlot<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  index: number,
  options: InsertSlotOptions = {},
): BoardState<R> {
  const { board } = state;
  const count = board.slotIds.length;
  const at = Math.max(0, Math.min(count, Math.floor(index)));
  const source = new Int32Array(count + 1);
  for (let i = 0; i <= count; i += 1) source[i] = i < at ? i : i === at ? -1 : i - 1;
  const next = rearrangeSlots(board, source);
  next.slotIds[at] = options.cardId ?? null;
  if (Array.isArray(board.chapterTitles)) {
    const titles = paddedTitles(board.chapterTitles, count);
    const split = at < count && options.joins !== 'preceding' ? at + 1 : at;
    next.chapterTitles = [...titles.slice(0, split), null, ...titles.slice(split)];
  }
  return withReferencesMoved(state, next, slotInserted(at));
}

/**
 * Remove slot `index` with its stack. Track titles belong to positions: a title on the removed
 * slot passes to the slot that takes its place, unless that slot starts a track of its own.
 */
export function removeSlot<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  index: number,
): BoardState<R> {
  const { board } = state;
  const count = board.slotIds.length;
  if (!Number.isInteger(index) || index < 0 || index >= count) return state;
  const source = new Int32Array(count - 1);
  for (let i = 0; i < count - 1; i += 1) source[i] = i < index ? i : i + 1;
  const next = rearrangeSlots(board, source);
  if (Array.isArray(board.chapterTitles)) {
    const titles = paddedTitles(board.chapterTitles, count);
    const removedTitle = titles[index];
    const kept = [...titles.slice(0, index), ...titles.slice(index + 1)];
    if (removedTitle !== null && index < kept.length && kept[index] === null) {
      kept[index] = removedTitle;
    }
    next.chapterTitles = kept;
  }
  return withReferencesMoved(state, next, slotRemoved(index));
}

/**
 * Move slot `from` to index `to` (its index after the move). Track titles stay where they are,
 * so a track keeps starting at the same position whichever card now stands there.
 */
export function moveSlot<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  from: number,
  to: number,
): BoardState<R> {
  const count = state.board.slotIds.length;
  const inRange = (i: number): boolean => Number.isInteger(i) && i >= 0 && i < count;
  if (!inRange(from) || !inRange(to) || from === to) return state;
  const source = identitySource(count);
  if (from < to) {
    for (let i = from; i < to; i += 1) source[i] = i + 1;
  } else {
    for (let i = to + 1; i <= from; i += 1) source[i] = i - 1;
  }
  source[to] = from;
  return withReferencesMoved(state, rearrangeSlots(state.board, source), slotMoved(from, to));
}

/** Swap slots `a` and `b` and everything attached to them; track titles stay in place. */
export function swapSlots<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  a: number,
  b: number,
): BoardState<R> {
  const count = state.board.slotIds.length;
  const inRange = (i: number): boolean => Number.isInteger(i) && i >= 0 && i < count;
  if (!inRange(a) || !inRange(b) || a === b) return state;
  const source = identitySource(count);
  source[a] = b;
  source[b] = a;
  return withReferencesMoved(state, rearrangeSlots(state.board, source), slotsSwapped(a, b));
}

/**
 * Move slot `from` to index `to` as a card dragged between lanes: it leaves its track and joins
 * the one it lands in. Unlike `moveSlot`, track starts in between travel with their cards, so
 * every other card stays in its track. A title on the moved slot passes to the card that follows
 * it (when that card starts no track of its own; the last slot of the board hands it to the card
 * that slides into its place). The moved card carries no title, except that moving backwards onto
 * a track's first card makes it that track's new first card.
 */
export function moveSlotBetweenTracks<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  from: number,
  to: number,
): BoardState<R> {
  const moved = moveSlot(state, from, to);
  const titles = state.board.chapterTitles;
  if (moved === state || !Array.isArray(titles)) return moved;
  const count = state.board.slotIds.length;
  const padded = paddedTitles(titles, count);
  const movedTitle = padded[from];
  const kept = [...padded.slice(0, from), ...padded.slice(from + 1)];
  if (movedTitle !== null && from < kept.length && kept[from] === null) kept[from] = movedTitle;
  const split = to < from && to < kept.length && kept[to] !== null ? to + 1 : to;
  const next = [...kept.slice(0, split), null, ...kept.slice(split)];
  if (movedTitle !== null && from === count - 1 && next[from] === null) next[from] = movedTitle;
  return { ...moved, board: { ...moved.board, chapterTitles: next } };
}
