// Reading a board from a document or the store: every field checked, aligned with its slots, defaulted.
import { defaultActMarkers } from './acts';
import type { BeatArrayField, PlannerBoard, SlotArrayField } from './boardTypes';
import { BEAT_ARRAY_FIELDS, BOARD_FIELD_ORDER, SLOT_ARRAY_FIELDS } from './boardFields';
import type { UnknownRecord } from './guards';
import { isSafeBoardId } from './ids';
import {
  hasOwn,
  indexList,
  integerOrNull,
  isRecord,
  isUnsafeKey,
  listOf,
  mapOf,
  setOwn,
  stringList,
  stringOrNull,
} from './guards';
import {
  beatModeOrNull,
  cardIdOrNull,
  chapterBeatRef,
  curveOrNull,
  motivationsOrNull,
  namesOrNull,
  photoOrNull,
  purposeOrNull,
  slotMode,
  statusOrNull,
  stickyNote,
  storyMarker,
  swtOrNull,
  trueOrNull,
} from './readValues';

/** Limits past which a document is refused rather than read: no real story comes near them. */
export const MAX_BOARDS = 500;
export const MAX_SLOTS = 20000;
export const MAX_BEATS_PER_STACK = 1000;

/** Thrown while reading input that must be refused as a whole. */
export class RefusedInput extends Error {}

type Reader = (value: unknown) => unknown;

const SLOT_READERS: Record<SlotArrayField, Reader> = {
  slotIds: cardIdOrNull,
  notes: stringOrNull,
  titles: stringOrNull,
  statuses: statusOrNull,
  slotSynopses: stringOrNull,
  slotModes: slotMode,
  beatDescs: stringOrNull,
  sceneColors: stringOrNull,
  scenePurposes: purposeOrNull,
  sceneChars: namesOrNull,
  slotPovChars: stringOrNull,
  slotLocations: stringOrNull,
  slotCharMotivations: motivationsOrNull,
  chapterTitles: stringOrNull,
  slotChapterTags: stringOrNull,
  slotActTags: stringOrNull,
  slotWordCounts: integerOrNull,
  slotPhotos: photoOrNull,
  slotSwt: swtOrNull,
  slotDates: stringOrNull,
  slotDateValues: stringOrNull,
};

const BEAT_READERS: Record<BeatArrayField, Reader> = {
  slotStacks: cardIdOrNull,
  stackTitles: stringOrNull,
  stackNotes: stringOrNull,
  stackStatuses: statusOrNull,
  stackChars: namesOrNull,
  stackColors: stringOrNull,
  stackPhotos: photoOrNull,
  stackPovChars: stringOrNull,
  stackLocations: stringOrNull,
  stackModes: beatModeOrNull,
  stackWordCounts: integerOrNull,
  stackChapterTags: stringOrNull,
  stackChapterExclude: trueOrNull,
  stackActTags: stringOrNull,
  stackDateValues: stringOrNull,
};

/** Arrays that an old or partial record lacks, and what they are read as. */
const NULLS_WHEN_ABSENT = new Set<string>([
  'notes',
  'titles',
  'statuses',
  'slotStacks',
  'stackTitles',
  'stackNotes',
  'stackStatuses',
]);
const NULL_WHEN_ABSENT = new Set<string>([
  'actLabels',
  'plannerNotes',
  'beatDescs',
  'sceneColors',
  'scenePurposes',
  'sceneChars',
  'chapterTitles',
  'slotLocations',
  'stackLocations',
]);

export function readSlotArray(value: unknown[], length: number, read: Reader): unknown[] {
  const out = new Array<unknown>(length);
  for (let i = 0; i < length; i += 1) out[i] = read(value[i]);
  return out;
}

function readStacks(value: unknown[], counts: readonly number[], read: Reader): unknown[] {
  return counts.map((count, slot) => {
    const stack = value[slot];
    if (!Array.isArray(stack) || count === 0) return null;
    return readSlotArray(stack, count, read);
  });
}

function readSlotIds(value: unknown): (number | null)[] {
  if (!Array.isArray(value)) return [];
  if (value.length > MAX_SLOTS) throw new RefusedInput('too many slots');
  return readSlotArray(value, value.length, cardIdOrNull) as (number | null)[];
}

function readSlotStacks(value: unknown, length: number): ((number | null)[] | null)[] {
  const stacks = Array.isArray(value) ? value : [];
  const out: ((number | null)[] | null)[] = new Array(length);
  for (let slot = 0; slot < length; slot += 1) {
    const stack: unknown = stacks[slot];
    if (!Array.isArray(stack)) {
      out[slot] = null;
      continue;
    }
    if (stack.length > MAX_BEATS_PER_STACK) throw new RefusedInput('stack too long');
    out[slot] = readSlotArray(stack, stack.length, cardIdOrNull) as (number | null)[];
  }
  return out;
}

type BoardLevelReader = (value: unknown) => unknown;

const BOARD_LEVEL_READERS: Partial<Record<keyof PlannerBoard, BoardLevelReader>> = {
  actLabels: (value) => (Array.isArray(value) ? stringList(value) : null),
  plannerNotes: stringOrNull,
  guideCurve: curveOrNull,
  chapterSlotOrder: (value) =>
    mapOf(value, (slots) => (Array.isArray(slots) ? indexList(slots) : undefined)),
  chapterBeatOrder: (value) =>
    mapOf(value, (refs) => (Array.isArray(refs) ? listOf(refs, chapterBeatRef) : undefined)),
  chapterOrder: stringList,
  chapterColorMap: (value) =>
    mapOf(value, (colour) => (typeof colour === 'string' ? colour : undefined)),
  actZones: stringList,
  actZoneBoundaries: indexList,
  storyMarkers: (value) => listOf(value, storyMarker),
  targetWordCount: integerOrNull,
  writingStyle: (value) => (value === 'book' || value === 'script' ? value : null),
};

export interface ReadBoardOptions {
  /** The id to use when the stored one is missing or unsafe. */
  freshId: () => string;
  /** Registry boards saved under the old default name are read under the current one. */
  renameLegacyDefault?: boolean;
}

/**
 * Read one board. Arrays are cut or padded to the slot count (and each stack's arrays to its
 * beat count); values of the wrong type become null; fields a board may lack get their defaults.
 * Returns null for something that is not a board record at all.
 */
export function readBoard(raw: unknown, options: ReadBoardOptions): PlannerBoard | null {
  if (!isRecord(raw)) return null;
  const out: UnknownRecord = {};
  const id = raw.id;
  out.id = isSafeBoardId(id) ? id : options.freshId();
  let name = typeof raw.name === 'string' ? raw.name : 'Board';
  if (options.renameLegacyDefault && name === 'My Story') name = 'Board';
  out.name = name;

  const slotIds = readSlotIds(raw.slotIds);
  const length = slotIds.length;
  out.slotIds = slotIds;
  const slotStacks = readSlotStacks(raw.slotStacks, length);
  const counts = slotStacks.map((stack) => (stack ? stack.length : 0));

  out.actMarkers = Array.isArray(raw.actMarkers)
    ? indexList(raw.actMarkers)
    : defaultActMarkers(length);
  out.stickyNotes = Array.isArray(raw.stickyNotes) ? listOf(raw.stickyNotes, stickyNote) : [];
  for (const [field, read] of Object.entries(BOARD_LEVEL_READERS)) {
    if (raw[field] !== undefined && raw[field] !== null) out[field] = read(raw[field]);
    else if (NULL_WHEN_ABSENT.has(field) || hasOwn(raw, field)) out[field] = null;
  }

  for (const field of SLOT_ARRAY_FIELDS) {
    if (field === 'slotIds') continue;
    const value = raw[field];
    if (Array.isArray(value)) out[field] = readSlotArray(value, length, SLOT_READERS[field]);
    else if (NULLS_WHEN_ABSENT.has(field)) out[field] = new Array(length).fill(null);
    else if (NULL_WHEN_ABSENT.has(field) || hasOwn(raw, field)) out[field] = null;
  }
  for (const field of BEAT_ARRAY_FIELDS) {
    const value = raw[field];
    if (field === 'slotStacks') out[field] = slotStacks;
    else if (Array.isArray(value)) out[field] = readStacks(value, counts, BEAT_READERS[field]);
    else if (NULLS_WHEN_ABSENT.has(field)) out[field] = new Array(length).fill(null);
    else if (NULL_WHEN_ABSENT.has(field) || hasOwn(raw, field)) out[field] = null;
  }

  const ordered: UnknownRecord = {};
  for (const field of BOARD_FIELD_ORDER) if (hasOwn(out, field)) ordered[field] = out[field];
  for (const key of Object.keys(raw)) {
    if (!isUnsafeKey(key) && !hasOwn(ordered, key)) setOwn(ordered, key, raw[key]);
  }
  return ordered as unknown as PlannerBoard;
}
