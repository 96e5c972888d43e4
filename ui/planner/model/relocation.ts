// Moves every stored slot reference with its card when slots or beats are inserted, removed or moved.
import type { ChapterBeatRef, PlannerBoard } from './boardTypes';
import { setOwn } from './guards';
import type {
  CharacterNoteEntry,
  KnowledgeItem,
  LocationProfile,
  PlantPayoff,
  SlotReferenceRecords,
  StoryQuestion,
} from './projectTypes';

/** A card's place on the board: a slot, and a beat of its stack (null for the scene card). */
export interface CardAddress {
  slot: number;
  beat: number | null;
}

/** Where the card that stood at (slot, beat) stands after an operation; null when it was removed. */
export type CardRelocation = (slot: number, beat: number | null) => CardAddress | null;

export const slotInserted =
  (index: number): CardRelocation =>
  (slot, beat) => ({ slot: slot >= index ? slot + 1 : slot, beat });

export const slotRemoved =
  (index: number): CardRelocation =>
  (slot, beat) => {
    if (slot === index) return null;
    return { slot: slot > index ? slot - 1 : slot, beat };
  };

/** The moved slot goes from `from` to `to`; the slots between shift by one towards `from`. */
export const slotMoved =
  (from: number, to: number): CardRelocation =>
  (slot, beat) => {
    if (slot === from) return { slot: to, beat };
    if (from < to && slot > from && slot <= to) return { slot: slot - 1, beat };
    if (from > to && slot >= to && slot < from) return { slot: slot + 1, beat };
    return { slot, beat };
  };

export const slotsSwapped =
  (a: number, b: number): CardRelocation =>
  (slot, beat) => ({ slot: slot === a ? b : slot === b ? a : slot, beat });

export const beatInserted =
  (slotIndex: number, index: number): CardRelocation =>
  (slot, beat) =>
    slot === slotIndex && beat !== null && beat >= index
      ? { slot, beat: beat + 1 }
      : { slot, beat };

export const beatRemoved =
  (slotIndex: number, index: number): CardRelocation =>
  (slot, beat) => {
    if (slot !== slotIndex || beat === null || beat < index) return { slot, beat };
    return beat === index ? null : { slot, beat: beat - 1 };
  };

/** Beat `from.beat` of `from.slot` becomes beat `to.beat` of `to.slot` (its index after the move). */
export const beatMoved = (from: CardAddress, to: CardAddress): CardRelocation => {
  const taken = beatRemoved(from.slot, from.beat ?? 0);
  const placed = beatInserted(to.slot, to.beat ?? 0);
  return (slot, beat) => {
    if (slot === from.slot && beat === from.beat) return to;
    const afterRemoval = taken(slot, beat);
    return afterRemoval && placed(afterRemoval.slot, afterRemoval.beat);
  };
};

/** Scene-level references: a slot index, dropped when its card is gone or became a beat. */
function relocateSlot(relocate: CardRelocation, slot: number | null): number | null {
  if (slot === null) return null;
  const moved = relocate(slot, null);
  return moved && moved.beat === null ? moved.slot : null;
}

function relocateSlotList(relocate: CardRelocation, slots: readonly number[]): number[] {
  const result: number[] = [];
  for (const slot of slots) {
    const moved = relocateSlot(relocate, slot);
    if (moved !== null) result.push(moved);
  }
  return result;
}

function sameList(a: readonly number[], b: readonly number[]): boolean {
  return a.length === b.length && a.every((value, i) => value === b[i]);
}

/** Replace elements that `change` alters; the same array when none is altered. */
function mapChanged<T>(items: readonly T[], change: (item: T) => T): readonly T[] {
  let result: T[] | null = null;
  for (let i = 0; i < items.length; i += 1) {
    const changed = change(items[i]);
    if (changed !== items[i]) {
      result ??= items.slice();
      result[i] = changed;
    }
  }
  return result ?? items;
}

/** A record's single slot fields: the anchor (which `stackIdx` qualifies) comes first. */
type TrackerShape<R> = {
  anchor: keyof R & string;
  second: keyof R & string;
  list: keyof R & string;
};

const QUESTION: TrackerShape<StoryQuestion> = {
  anchor: 'raisedAt',
  second: 'answeredAt',
  list: 'stages',
};
const PLANT: TrackerShape<PlantPayoff> = {
  anchor: 'plantedAt',
  second: 'payoffAt',
  list: 'appearances',
};
const KNOWLEDGE: TrackerShape<KnowledgeItem> = {
  anchor: 'raisedAt',
  second: 'resolvedAt',
  list: 'stages',
};

/**
 * A record placed on a beat (`stackIdx` set) names that beat's slot in its anchor field, or in its
 * second field when the anchor is empty; every other slot field refers to scene cards.
 */
function relocateTracker<R extends { stackIdx: number | null }>(
  record: R,
  shape: TrackerShape<R>,
  relocate: CardRelocation,
): R {
  const fields = record as unknown as Record<string, unknown>;
  const slotOf = (key: string): number | null => {
    const value = fields[key];
    return typeof value === 'number' ? value : null;
  };
  const next: Record<string, unknown> = {};
  let changed = false;
  const set = (key: string, value: unknown): void => {
    if (fields[key] !== value) {
      next[key] = value;
      changed = true;
    }
  };

  const beat = record.stackIdx;
  const anchorKey = beat !== null && slotOf(shape.anchor) === null ? shape.second : shape.anchor;
  const otherKey = anchorKey === shape.anchor ? shape.second : shape.anchor;
  const anchor = slotOf(anchorKey);
  if (beat !== null && anchor !== null) {
    const moved = relocate(anchor, beat);
    set(anchorKey, moved ? moved.slot : null);
    set('stackIdx', moved ? moved.beat : null);
  } else {
    set(anchorKey, relocateSlot(relocate, anchor));
  }
  set(otherKey, relocateSlot(relocate, slotOf(otherKey)));

  const list = fields[shape.list];
  if (Array.isArray(list)) {
    const moved = relocateSlotList(relocate, list as number[]);
    if (!sameList(moved, list as number[])) set(shape.list, moved);
  }
  return changed ? ({ ...record, ...next } as R) : record;
}

/** Records limited to other boards keep their indices: they refer to those boards' slots. */
function belongsToBoard(record: { plannerIds?: unknown }, boardId: string): boolean {
  const ids = record.plannerIds;
  return !Array.isArray(ids) || ids.length === 0 || ids.includes(boardId);
}

function relocateEntry<E extends { sceneRefs?: number[] }>(entry: E, relocate: CardRelocation): E {
  const refs = entry.sceneRefs;
  if (!Array.isArray(refs)) return entry;
  const moved = relocateSlotList(relocate, refs);
  return sameList(moved, refs) ? entry : { ...entry, sceneRefs: moved };
}

/** Apply `change` to every value of a map; the same map when nothing changed. */
function mapValues<V>(map: Record<string, V>, change: (value: V) => V): Record<string, V> {
  let result: Record<string, V> | null = null;
  for (const key of Object.keys(map)) {
    const value = map[key];
    const changed = change(value);
    if (changed !== value) {
      if (!result) {
        result = {};
        for (const copyKey of Object.keys(map)) setOwn(result, copyKey, map[copyKey]);
      }
      setOwn(result, key, changed);
    }
  }
  return result ?? map;
}

function relocateEntryMap<E extends { sceneRefs?: number[] }>(
  map: Record<string, E[]>,
  relocate: CardRelocation,
): Record<string, E[]> {
  return mapValues(map, (entries) =>
    Array.isArray(entries)
      ? (mapChanged(entries, (entry) => relocateEntry(entry, relocate)) as E[])
      : entries,
  );
}

function relocateLocation(profile: LocationProfile, relocate: CardRelocation): LocationProfile {
  if (!Array.isArray(profile.entries)) return profile;
  const entries = mapChanged(profile.entries, (entry) => relocateEntry(entry, relocate));
  return entries === profile.entries ? profile : { ...profile, entries: entries.slice() };
}

/** Every project-wide slot reference of board `boardId`, moved with its card. */
export function relocateRecords<T extends SlotReferenceRecords>(
  records: T,
  boardId: string,
  relocate: CardRelocation,
): T {
  const storyQuestions = mapChanged(records.storyQuestions, (record) =>
    belongsToBoard(record, boardId) ? relocateTracker(record, QUESTION, relocate) : record,
  );
  const plantPayoffs = mapChanged(records.plantPayoffs, (record) =>
    belongsToBoard(record, boardId) ? relocateTracker(record, PLANT, relocate) : record,
  );
  const knowledgeItems = mapChanged(records.knowledgeItems, (record) =>
    relocateTracker(record, KNOWLEDGE, relocate),
  );
  const charProfiles = relocateEntryMap(records.charProfiles, relocate);
  const charFacts = relocateEntryMap<CharacterNoteEntry>(records.charFacts, relocate);
  const charBackstory = relocateEntryMap<CharacterNoteEntry>(records.charBackstory, relocate);
  const locationProfiles = mapValues(records.locationProfiles, (profile) =>
    relocateLocation(profile, relocate),
  );
  const unchanged =
    storyQuestions === records.storyQuestions &&
    plantPayoffs === records.plantPayoffs &&
    knowledgeItems === records.knowledgeItems &&
    charProfiles === records.charProfiles &&
    charFacts === records.charFacts &&
    charBackstory === records.charBackstory &&
    locationProfiles === records.locationProfiles;
  if (unchanged) return records;
  return {
    ...records,
    storyQuestions: storyQuestions as StoryQuestion[],
    plantPayoffs: plantPayoffs as PlantPayoff[],
    knowledgeItems: knowledgeItems as KnowledgeItem[],
    charProfiles,
    charFacts,
    charBackstory,
    locationProfiles,
  };
}

/** The board's chapter orders, moved with their cards; entries of removed cards are dropped. */
export function relocateChapterOrders(
  board: PlannerBoard,
  relocate: CardRelocation,
): Pick<PlannerBoard, 'chapterSlotOrder' | 'chapterBeatOrder'> {
  const slotOrder = board.chapterSlotOrder;
  const beatOrder = board.chapterBeatOrder;
  return {
    chapterSlotOrder: slotOrder
      ? mapValues(slotOrder, (slots) => {
          if (!Array.isArray(slots)) return slots;
          const moved = relocateSlotList(relocate, slots);
          return sameList(moved, slots) ? slots : moved;
        })
      : slotOrder,
    chapterBeatOrder: beatOrder
      ? mapValues(beatOrder, (refs) => {
          if (!Array.isArray(refs)) return refs;
          let changed = false;
          const moved: ChapterBeatRef[] = [];
          for (const ref of refs) {
            const to = relocate(ref.slotIdx, ref.stackIdx);
            if (!to || to.beat === null) {
              changed = true;
            } else if (to.slot !== ref.slotIdx || to.beat !== ref.stackIdx) {
              changed = true;
              moved.push({ ...ref, slotIdx: to.slot, stackIdx: to.beat });
            } else {
              moved.push(ref);
            }
          }
          return changed ? moved : refs;
        })
      : beatOrder,
  };
}

/** The cards of slot `index` are gone (the slot itself stays, emptied): references to them go. */
export const slotCleared =
  (index: number): CardRelocation =>
  (slot, beat) =>
    slot === index ? null : { slot, beat };

/** One card takes a new address (a beat becoming a scene card, say); every other card stays. */
export const cardReaddressed =
  (from: CardAddress, to: CardAddress): CardRelocation =>
  (slot, beat) =>
    slot === from.slot && beat === from.beat ? to : { slot, beat };

/**
 * A scene card became beat `target.beat` of slot `target.slot`: the story questions raised, the
 * plants planted and the knowledge items raised on that scene follow it as records placed on the
 * beat. Their other slot fields keep naming the scene's slot, which callers empty or remove.
 */
export function anchorSceneRecordsOnBeat<T extends SlotReferenceRecords>(
  records: T,
  boardId: string,
  slot: number,
  target: { slot: number; beat: number },
): T {
  const follow = <R extends { stackIdx: number | null }>(record: R, anchor: keyof R): R =>
    record.stackIdx === null && record[anchor] === slot
      ? { ...record, [anchor]: target.slot, stackIdx: target.beat }
      : record;
  const storyQuestions = mapChanged(records.storyQuestions, (record) =>
    belongsToBoard(record, boardId) ? follow(record, 'raisedAt') : record,
  );
  const plantPayoffs = mapChanged(records.plantPayoffs, (record) =>
    belongsToBoard(record, boardId) ? follow(record, 'plantedAt') : record,
  );
  const knowledgeItems = mapChanged(records.knowledgeItems, (record) => follow(record, 'raisedAt'));
  if (
    storyQuestions === records.storyQuestions &&
    plantPayoffs === records.plantPayoffs &&
    knowledgeItems === records.knowledgeItems
  ) {
    return records;
  }
  return {
    ...records,
    storyQuestions: storyQuestions as StoryQuestion[],
    plantPayoffs: plantPayoffs as PlantPayoff[],
    knowledgeItems: knowledgeItems as KnowledgeItem[],
  };
}
