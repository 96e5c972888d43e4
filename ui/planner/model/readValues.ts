// Readers for the small values a board holds, used when a document or store comes from outside.
import type {
  CardMode,
  ChapterBeatRef,
  CognitiveLoad,
  MotivationEntry,
  Pacing,
  PhotoRecord,
  PhotoSubtitle,
  SceneStatus,
  ScenePurpose,
  SlotSwt,
  StickyNote,
  StoryMarker,
} from './boardTypes';
import type { UnknownRecord } from './guards';
import {
  indexList,
  indexOrNull,
  isIndex,
  isInteger,
  isRecord,
  isUnsafeKey,
  listOf,
  mapOf,
  setOwn,
  stringList,
  stringOrNull,
} from './guards';

const STATUSES: readonly SceneStatus[] = ['draft', 'progress', 'done', 'revising'];
const PACING: readonly Pacing[] = ['Acceleration', 'Static', 'Deceleration'];
const LOADS: readonly CognitiveLoad[] = ['High', 'Medium', 'Low'];
const SUBTITLES: readonly PhotoSubtitle[] = [
  'Character',
  'Costume',
  'Creature',
  'Inspiration',
  'Location',
  'Object',
  'Symbol',
  'Technology',
];

function oneOf<T extends string>(values: readonly T[], value: unknown): T | null {
  return values.find((allowed) => allowed === value) ?? null;
}

function clamp(value: unknown, low: number, high: number, fallback: number): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return fallback;
  return Math.min(high, Math.max(low, value));
}

/** A shallow copy of a record without prototype keys, for records whose other fields we keep. */
export function ownFields(record: UnknownRecord): UnknownRecord {
  const copy: UnknownRecord = {};
  for (const key of Object.keys(record)) if (!isUnsafeKey(key)) setOwn(copy, key, record[key]);
  return copy;
}

export const cardIdOrNull = (value: unknown): number | null =>
  isInteger(value) && Number.isSafeInteger(value) ? value : null;

export const statusOrNull = (value: unknown): SceneStatus | null => oneOf(STATUSES, value);

export const slotMode = (value: unknown): CardMode =>
  value === 'research' ? 'research' : 'writing';

export const beatModeOrNull = (value: unknown): CardMode | null =>
  value === 'writing' || value === 'research' ? value : null;

export const trueOrNull = (value: unknown): true | null => (value === true ? true : null);

export const namesOrNull = (value: unknown): string[] | null =>
  Array.isArray(value) ? stringList(value) : null;

/** Images are only ever data URLs of images, never links that could load or run anything. */
export function imageDataUrlOrNull(value: unknown): string | null {
  return typeof value === 'string' && /^data:image\/[a-z0-9.+-]+[;,]/i.test(value) ? value : null;
}

export function photoOrNull(value: unknown): PhotoRecord | null {
  if (!isRecord(value)) return null;
  const dataUrl = imageDataUrlOrNull(value.dataUrl);
  if (dataUrl === null) return null;
  return {
    dataUrl,
    cropX: clamp(value.cropX, -50, 50, 0),
    cropY: clamp(value.cropY, -50, 50, 0),
    scale: clamp(value.scale, 0.2, 3, 1),
    subtitle: oneOf(SUBTITLES, value.subtitle),
  };
}

export function purposeOrNull(value: unknown): ScenePurpose | null {
  if (!isRecord(value)) return null;
  return {
    goal: stringOrNull(value.goal),
    conflict: stringOrNull(value.conflict),
    outcome: stringOrNull(value.outcome),
  };
}

export function swtOrNull(value: unknown): SlotSwt | null {
  if (!isRecord(value)) return null;
  // A key holding something unusable is left out, so it cannot blank the card's own value.
  const swt: SlotSwt = {};
  const s = oneOf(PACING, value.s);
  const w = oneOf(LOADS, value.w);
  if (s !== null || value.s === null) swt.s = s;
  if (w !== null || value.w === null) swt.w = w;
  if (isInteger(value.t) || value.t === null) swt.t = value.t;
  return swt;
}

/** Slot indices without repeats, in the order they were linked. */
export function sceneRefList(value: unknown): number[] {
  return [...new Set(indexList(value))];
}

/** An engine entry (motivation, fact, backstory or location entry) with its slot links checked. */
export function entryOf<E>(kindKey: string) {
  return (value: unknown): E | undefined => {
    if (!isRecord(value)) return undefined;
    const entry = ownFields(value);
    entry.id = typeof value.id === 'string' ? value.id : String(value.id ?? '');
    entry[kindKey] = typeof value[kindKey] === 'string' ? value[kindKey] : '';
    entry.text = typeof value.text === 'string' ? value.text : '';
    if ('date' in value) entry.date = stringOrNull(value.date);
    if ('ageAtEvent' in value)
      entry.ageAtEvent = isInteger(value.ageAtEvent) ? value.ageAtEvent : null;
    if ('sceneRefs' in value) entry.sceneRefs = sceneRefList(value.sceneRefs);
    return entry as E;
  };
}

export const motivationEntry = entryOf<MotivationEntry>('type');

export function motivationsOrNull(value: unknown): Record<string, MotivationEntry[]> | null {
  if (!isRecord(value)) return null;
  return mapOf(value, (entries) =>
    Array.isArray(entries) ? listOf(entries, motivationEntry) : undefined,
  );
}

export function stickyNote(value: unknown): StickyNote | undefined {
  if (!isRecord(value) || typeof value.id !== 'string' || !isIndex(value.slotIndex))
    return undefined;
  return {
    id: value.id,
    text: typeof value.text === 'string' ? value.text : '',
    color: typeof value.color === 'string' ? value.color : 'yellow',
    category: stringOrNull(value.category),
    chars: stringList(value.chars),
    done: value.done === true,
    createdAt:
      typeof value.createdAt === 'number' && Number.isFinite(value.createdAt) ? value.createdAt : 0,
    slotIndex: value.slotIndex,
    stackPos: indexOrNull(value.stackPos),
  };
}

export function storyMarker(value: unknown): StoryMarker | undefined {
  if (!isRecord(value) || typeof value.id !== 'string' || !isIndex(value.position))
    return undefined;
  const marker: StoryMarker = {
    id: value.id,
    label: typeof value.label === 'string' ? value.label : '',
    color: typeof value.color === 'string' ? value.color : '',
    position: value.position,
  };
  if (isIndex(value.stackPos)) marker.stackPos = value.stackPos;
  return marker;
}

export function chapterBeatRef(value: unknown): ChapterBeatRef | undefined {
  if (!isRecord(value) || !isIndex(value.slotIdx) || !isIndex(value.stackIdx)) return undefined;
  return { slotIdx: value.slotIdx, stackIdx: value.stackIdx };
}

/** A curve of values between 0 and 1. */
export function curveOrNull(value: unknown): number[] | null {
  if (!Array.isArray(value)) return null;
  return value
    .filter((point): point is number => typeof point === 'number' && Number.isFinite(point))
    .map((point) => Math.min(1, Math.max(0, point)));
}
