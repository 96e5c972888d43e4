// What the planner holds for a card id: the built-in card types and cards made from service records.
import type { CardId, CognitiveLoad, Pacing } from './boardTypes';
import { isInteger, isRecord } from './guards';

export interface PlannerCard {
  id: CardId;
  name: string;
  techniqueNumber: string;
  categoryName: string;
  lensColor: string | null;
  pacingDelta: Pacing | null;
  cognitiveLoad: CognitiveLoad | null;
  powerSuspense: number | null;
  definition: string;
}

export const BLANK_SCENE_CARD_ID = -1;
/** Recognised by name, but it has no card record: a stored -2 reads as an empty slot. */
export const CHAPTER_HEADER_ID = -2;
export const PHOTO_CARD_ID = -10;

/** Psych card `p` is stored as -(p + 100000). */
const PSYCH_OFFSET = 100000;

export function isTechniqueId(id: CardId): boolean {
  return Number.isInteger(id) && id > 0;
}

export function isPsychId(id: CardId): boolean {
  return Number.isInteger(id) && id < -PSYCH_OFFSET;
}

export function isBuiltInId(id: CardId): boolean {
  return Number.isInteger(id) && id <= -1 && id >= -10;
}

/** The stored card id of psych card `psychId`. */
export function psychCardId(psychId: number): CardId {
  return -(psychId + PSYCH_OFFSET);
}

/** The psych card's own id for a stored card id. */
export function psychIdOf(cardId: CardId): number {
  return -cardId - PSYCH_OFFSET;
}

function builtIn(id: CardId, name: string, categoryName: string, lensColor: string): PlannerCard {
  return {
    id,
    name,
    techniqueNumber: '—',
    categoryName,
    lensColor,
    pacingDelta: null,
    cognitiveLoad: null,
    powerSuspense: null,
    definition: '',
  };
}

/** The built-in card types that have a card record (every one but the chapter header). */
export const BUILT_IN_CARDS: readonly PlannerCard[] = [
  builtIn(-1, 'Blank Scene Card', 'MANUAL', '#94a3b8'),
  builtIn(-3, 'Time Skip', 'STRUCTURAL', '#06b6d4'),
  builtIn(-4, 'POV Shift', 'STRUCTURAL', '#22c55e'),
  builtIn(-5, 'Flashback', 'STRUCTURAL', '#f59e0b'),
  builtIn(-6, 'Monologue', 'STRUCTURAL', '#f97316'),
  builtIn(-7, 'Dialogue', 'STRUCTURAL', '#06b6d4'),
  builtIn(-8, 'Time Craft', 'STRUCTURAL', '#64748b'),
  builtIn(-9, 'Note/List', 'STRUCTURAL', '#64748b'),
  builtIn(-10, 'Photo Card', 'STRUCTURAL', '#64748b'),
];

/** The starter cards offered above the board, in the order they are offered. */
export const STARTER_CARD_IDS: readonly CardId[] = [-1, -8, -10, -9];

/** The name of a built-in card type, including the chapter header that has no record. */
export function builtInCardName(id: CardId): string | null {
  if (id === CHAPTER_HEADER_ID) return 'Chapter Header';
  return BUILT_IN_CARDS.find((card) => card.id === id)?.name ?? null;
}

const PACING: readonly Pacing[] = ['Acceleration', 'Static', 'Deceleration'];
const LOADS: readonly CognitiveLoad[] = ['High', 'Medium', 'Low'];

function text(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

function textOrNull(value: unknown): string | null {
  return typeof value === 'string' ? value : null;
}

/** A technique card from the service's technique record; null when the record is unusable. */
export function cardFromTechnique(record: unknown): PlannerCard | null {
  if (!isRecord(record) || !isInteger(record.id) || record.id <= 0) return null;
  const pacing = record.pacingDelta;
  const load = record.cognitiveLoad;
  return {
    id: record.id,
    name: text(record.name),
    techniqueNumber:
      typeof record.techniqueNumber === 'number'
        ? String(record.techniqueNumber)
        : text(record.techniqueNumber),
    categoryName: text(record.categoryName),
    lensColor: textOrNull(record.lensColor),
    pacingDelta: PACING.find((value) => value === pacing) ?? null,
    cognitiveLoad: LOADS.find((value) => value === load) ?? null,
    powerSuspense: isInteger(record.powerSuspense) ? record.powerSuspense : null,
    definition: text(record.definition),
  };
}

function scale<T>(value: unknown, low: T, middle: T, high: T): T | null {
  if (typeof value !== 'number' || !Number.isFinite(value)) return null;
  if (value <= 3) return low;
  if (value <= 6) return middle;
  return high;
}

/** A psych card from the service's psych-card record; null when the record is unusable. */
export function cardFromPsych(record: unknown): PlannerCard | null {
  if (!isRecord(record) || !isInteger(record.id) || record.id < 0) return null;
  return {
    id: psychCardId(record.id),
    name: text(record.title),
    techniqueNumber:
      typeof record.cardNum === 'number' ? String(record.cardNum) : text(record.cardNum),
    categoryName: text(record.lensName),
    lensColor: textOrNull(record.lensColor),
    pacingDelta: scale<Pacing>(record.powerLogic, 'Deceleration', 'Static', 'Acceleration'),
    cognitiveLoad: scale<CognitiveLoad>(record.powerEmpathy, 'Low', 'Medium', 'High'),
    powerSuspense: isInteger(record.powerSuspense) ? record.powerSuspense : null,
    definition: text(record.definition),
  };
}
