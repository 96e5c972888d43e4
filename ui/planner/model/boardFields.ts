// The board's parallel arrays listed once, so every operation changes all of them together.
import type { BeatArrayField, PlannerBoard, SlotArrayField } from './boardTypes';

/** Per-slot arrays in the order a board record lists them. */
export const SLOT_ARRAY_FIELDS: readonly SlotArrayField[] = [
  'slotIds',
  'notes',
  'titles',
  'statuses',
  'slotSynopses',
  'slotModes',
  'beatDescs',
  'sceneColors',
  'scenePurposes',
  'sceneChars',
  'slotPovChars',
  'slotLocations',
  'slotCharMotivations',
  'chapterTitles',
  'slotChapterTags',
  'slotActTags',
  'slotWordCounts',
  'slotPhotos',
  'slotSwt',
  'slotDates',
  'slotDateValues',
];

/** Per-slot arrays that move with their cards; track titles stay with positions instead. */
export const CARD_SLOT_FIELDS: readonly SlotArrayField[] = SLOT_ARRAY_FIELDS.filter(
  (field) => field !== 'chapterTitles',
);

/** Per-beat arrays in the order a board record lists them. */
export const BEAT_ARRAY_FIELDS: readonly BeatArrayField[] = [
  'slotStacks',
  'stackTitles',
  'stackNotes',
  'stackStatuses',
  'stackChars',
  'stackColors',
  'stackPhotos',
  'stackPovChars',
  'stackLocations',
  'stackModes',
  'stackWordCounts',
  'stackChapterTags',
  'stackChapterExclude',
  'stackActTags',
  'stackDateValues',
];

/** Board-level fields before the arrays, in record order. */
export const BOARD_LEVEL_FIELDS = [
  'id',
  'name',
  'slotIds',
  'actMarkers',
  'actLabels',
  'plannerNotes',
  'stickyNotes',
  'guideCurve',
  'chapterSlotOrder',
  'chapterBeatOrder',
  'chapterOrder',
  'chapterColorMap',
  'actZones',
  'actZoneBoundaries',
  'storyMarkers',
  'targetWordCount',
  'writingStyle',
] as const satisfies readonly (keyof PlannerBoard)[];

/** Every known board field in record order (board level, per slot, per beat). */
export const BOARD_FIELD_ORDER: readonly (keyof PlannerBoard)[] = [
  ...BOARD_LEVEL_FIELDS,
  ...SLOT_ARRAY_FIELDS.filter((field) => field !== 'slotIds'),
  ...BEAT_ARRAY_FIELDS,
];

/** What an empty slot holds in a per-slot array: null, except a card's mode. */
export function slotFill(field: SlotArrayField): null | 'writing' {
  return field === 'slotModes' ? 'writing' : null;
}

export const DEFAULT_ACT_ZONES: readonly string[] = ['Act 1', 'Act 2', 'Act 3'];

/** A loosely typed view of a board's arrays, for code that treats every field alike. */
export type SlotArrays = Partial<Record<SlotArrayField, unknown[] | null>>;
export type BeatArrays = Partial<Record<BeatArrayField, (unknown[] | null)[] | null>>;

export function slotArray(board: PlannerBoard, field: SlotArrayField): unknown[] | null {
  const value = (board as SlotArrays)[field];
  return Array.isArray(value) ? value : null;
}

export function beatArray(board: PlannerBoard, field: BeatArrayField): (unknown[] | null)[] | null {
  const value = (board as BeatArrays)[field];
  return Array.isArray(value) ? value : null;
}

/** The number of beat cards in slot i's stack. */
export function beatCount(board: PlannerBoard, slot: number): number {
  const stack = board.slotStacks?.[slot];
  return Array.isArray(stack) ? stack.length : 0;
}
