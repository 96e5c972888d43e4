// Writing values into one slot's or one beat's entries of the parallel arrays, without mutation.
import type { BeatArrayField, PlannerBoard, SlotArrayField } from '../../model';
import { CARD_SLOT_FIELDS, beatCount, escapeProseText, isHtmlProse } from '../../model';

export type SlotValues = Partial<Record<SlotArrayField, unknown>>;
export type BeatValues = Partial<Record<BeatArrayField, unknown>>;

type Loose = Record<string, unknown>;

/** Slot `slot` of every listed per-slot array set to the given value; missing arrays are made. */
export function setSlotValues(board: PlannerBoard, slot: number, values: SlotValues): PlannerBoard {
  const count = board.slotIds.length;
  if (slot < 0 || slot >= count) return board;
  const next: Loose = { ...board };
  for (const [field, value] of Object.entries(values)) {
    const stored = (board as unknown as Loose)[field];
    const fill = field === 'slotModes' ? 'writing' : null;
    const array: unknown[] = Array.isArray(stored) ? stored.slice() : [];
    while (array.length < count) array.push(fill);
    array[slot] = value === undefined ? fill : value;
    next[field] = array;
  }
  return next as unknown as PlannerBoard;
}

/** Every field a card carries in its slot, back to what an empty cell holds. Titles stay. */
export function emptySlotValues(): SlotValues {
  const values: SlotValues = {};
  for (const field of CARD_SLOT_FIELDS) values[field] = field === 'slotModes' ? 'writing' : null;
  return values;
}

/** Beat `beat` of slot `slot` in every listed per-beat array set to the given value. */
export function setBeatValues(
  board: PlannerBoard,
  slot: number,
  beat: number,
  values: BeatValues,
): PlannerBoard {
  const count = beatCount(board, slot);
  if (beat < 0 || beat >= count) return board;
  const next: Loose = { ...board };
  for (const [field, value] of Object.entries(values)) {
    if (field === 'slotStacks') continue;
    const stored = (board as unknown as Loose)[field];
    const stacks: unknown[] = Array.isArray(stored) ? stored.slice() : [];
    while (stacks.length < board.slotIds.length) stacks.push(null);
    const own = stacks[slot];
    const entries: unknown[] = Array.isArray(own) ? own.slice(0, count) : [];
    while (entries.length < count) entries.push(null);
    entries[beat] = value ?? null;
    stacks[slot] = entries.every((entry) => entry === null) ? null : entries;
    next[field] = stacks;
  }
  return next as unknown as PlannerBoard;
}

export function slotValue(board: PlannerBoard, field: SlotArrayField, slot: number): unknown {
  const values = (board as unknown as Loose)[field];
  return Array.isArray(values) ? (values[slot] ?? null) : null;
}

export function beatValue(
  board: PlannerBoard,
  field: BeatArrayField,
  slot: number,
  beat: number,
): unknown {
  const stacks = (board as unknown as Loose)[field];
  if (!Array.isArray(stacks)) return null;
  const own: unknown = stacks[slot];
  return Array.isArray(own) ? (own[beat] ?? null) : null;
}

/**
 * Two pieces of card text as one, the first above the second. When either is rich text the
 * plain one becomes a paragraph, so the result is one valid fragment; empty pieces are skipped.
 */
export function joinCardText(first: unknown, second: unknown): string | null {
  const parts = [first, second].filter(
    (part): part is string => typeof part === 'string' && part.trim() !== '',
  );
  if (parts.length === 0) return null;
  if (parts.length === 1) return parts[0];
  if (!parts.some(isHtmlProse)) return parts.join('\n\n');
  return parts
    .map((part) =>
      isHtmlProse(part) ? part : `<p>${escapeProseText(part).replace(/\n/g, '<br>')}</p>`,
    )
    .join('');
}

/** A copy of `map` with `value` under `key` as an own property, whatever the key's text. */
export function withOwnKey<T>(
  map: Readonly<Record<string, T>>,
  key: string,
  value: T,
): Record<string, T> {
  const copy: Record<string, T> = {};
  const put = (k: string, v: T): void => {
    Object.defineProperty(copy, k, {
      value: v,
      enumerable: true,
      writable: true,
      configurable: true,
    });
  };
  for (const existing of Object.keys(map)) put(existing, map[existing]);
  put(key, value);
  return copy;
}
