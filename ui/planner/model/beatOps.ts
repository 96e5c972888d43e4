// Beat operations: insert, remove and move beat cards, keeping every per-beat array aligned.
import type { BeatArrayField, CardId, PlannerBoard } from './boardTypes';
import { BEAT_ARRAY_FIELDS, beatArray, beatCount } from './boardFields';
import type { BoardState } from './boardState';
import { withReferencesMoved } from './boardState';
import { BLANK_SCENE_CARD_ID } from './cards';
import type { SlotReferenceRecords } from './projectTypes';
import type { CardAddress } from './relocation';
import { beatInserted, beatMoved, beatRemoved } from './relocation';

type Stack = unknown[] | null;

/** Slot `slot`'s entries of a per-beat array, one per beat card (nulls where none are stored). */
function stackValues(stack: Stack | undefined, count: number): unknown[] {
  const values = Array.isArray(stack) ? stack.slice(0, count) : [];
  while (values.length < count) values.push(null);
  return values;
}

/** Replace slot entries of every per-beat array; `change` gets the slot's values and the field. */
function changeStacks(
  board: PlannerBoard,
  slots: readonly number[],
  change: (values: unknown[], field: BeatArrayField, slot: number) => unknown[] | null,
): PlannerBoard {
  const next: Record<string, unknown> = { ...board };
  const counts = slots.map((slot) => beatCount(board, slot));
  for (const field of BEAT_ARRAY_FIELDS) {
    const stacks = beatArray(board, field);
    if (!stacks && field !== 'slotStacks') continue;
    const out: Stack[] = (stacks ?? []).slice();
    while (out.length < board.slotIds.length) out.push(null);
    slots.forEach((slot, i) => {
      const stored = stacks?.[slot];
      out[slot] = change(stackValues(stored, counts[i]), field, slot);
    });
    next[field] = out;
  }
  return next as unknown as PlannerBoard;
}

/** A slot's values after the change: null when the stack is empty or nothing is stored. */
function settle(values: unknown[], field: BeatArrayField, emptied: boolean): unknown[] | null {
  if (emptied) return null;
  if (field !== 'slotStacks' && values.every((value) => value === null)) return null;
  return values;
}

function validSlot(board: PlannerBoard, slot: number): boolean {
  return Number.isInteger(slot) && slot >= 0 && slot < board.slotIds.length;
}

/** Insert beat card `cardId` into slot `slot`'s stack at `index`; later beats shift up. */
export function insertBeat<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  slot: number,
  index: number,
  cardId: CardId = BLANK_SCENE_CARD_ID,
): BoardState<R> {
  const { board } = state;
  if (!validSlot(board, slot)) return state;
  const count = beatCount(board, slot);
  const at = Math.max(0, Math.min(count, Math.floor(index)));
  const next = changeStacks(board, [slot], (values, field) => {
    values.splice(at, 0, field === 'slotStacks' ? cardId : null);
    return settle(values, field, false);
  });
  return withReferencesMoved(state, next, beatInserted(slot, at));
}

/** Remove beat `index` of slot `slot`; an emptied stack becomes null. */
export function removeBeat<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  slot: number,
  index: number,
): BoardState<R> {
  const { board } = state;
  if (!validSlot(board, slot)) return state;
  const count = beatCount(board, slot);
  if (!Number.isInteger(index) || index < 0 || index >= count) return state;
  const next = changeStacks(board, [slot], (values, field) => {
    values.splice(index, 1);
    return settle(values, field, count === 1);
  });
  return withReferencesMoved(state, next, beatRemoved(slot, index));
}

/**
 * Move a beat to `to.slot`, where it becomes beat `to.beat` (its index after the move); every
 * per-beat value and every reference goes with it.
 */
export function moveBeat<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  from: { slot: number; beat: number },
  to: { slot: number; beat: number },
): BoardState<R> {
  const { board } = state;
  if (!validSlot(board, from.slot) || !validSlot(board, to.slot)) return state;
  const fromCount = beatCount(board, from.slot);
  if (!Number.isInteger(from.beat) || from.beat < 0 || from.beat >= fromCount) return state;
  const sameStack = from.slot === to.slot;
  const toCount = sameStack ? fromCount - 1 : beatCount(board, to.slot);
  const at = Math.max(0, Math.min(toCount, Math.floor(to.beat)));
  if (sameStack && at === from.beat) return state;

  const moving = new Map<BeatArrayField, unknown>();
  const slots = sameStack ? [from.slot] : [from.slot, to.slot];
  const next = changeStacks(board, slots, (values, field, slot) => {
    if (slot === from.slot) {
      moving.set(field, values[from.beat]);
      values.splice(from.beat, 1);
    }
    if (slot === to.slot) values.splice(at, 0, moving.get(field) ?? null);
    return settle(values, field, values.length === 0);
  });
  const target: CardAddress = { slot: to.slot, beat: at };
  return withReferencesMoved(state, next, beatMoved({ slot: from.slot, beat: from.beat }, target));
}
