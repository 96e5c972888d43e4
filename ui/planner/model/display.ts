// Turning a stored board into the shown board: padding, defaults, card resolution and the lanes.
import { actLabelsFor, defaultActMarkers } from './acts';
import type { CardId, PlannerBoard, SlotSwt } from './boardTypes';
import {
  BEAT_ARRAY_FIELDS,
  BOARD_FIELD_ORDER,
  DEFAULT_ACT_ZONES,
  SLOT_ARRAY_FIELDS,
  beatArray,
  slotArray,
  slotFill,
} from './boardFields';
import type { CardCache } from './cardCache';
import type { PlannerCard } from './cards';
import { hasOwn, isUnsafeKey, setOwn } from './guards';
import { assignChapterColours } from './palette';
import type { TrackGroup } from './tracks';
import { defaultActiveTrack, hasTracks, trackGroups } from './tracks';

/** Boards without tracks show at least this many cells. */
const MIN_UNTRACKED_CELLS = 12;

/** The number of cells shown: the slot count on a board with tracks, else at least twelve. */
export function displayLength(board: Pick<PlannerBoard, 'slotIds' | 'chapterTitles'>): number {
  const count = board.slotIds.length;
  return hasTracks(board) ? count : Math.max(MIN_UNTRACKED_CELLS, count);
}

function fitted(values: unknown[] | null, length: number, fill: unknown): unknown[] {
  const out = new Array<unknown>(length);
  for (let i = 0; i < length; i += 1) out[i] = values?.[i] ?? fill;
  return out;
}

/** Board-level fields and what a board without them is read as. */
function boardDefaults(board: PlannerBoard, length: number): Partial<PlannerBoard> {
  return {
    actMarkers: Array.isArray(board.actMarkers) ? board.actMarkers : defaultActMarkers(length),
    actLabels: board.actLabels ?? null,
    plannerNotes: board.plannerNotes ?? null,
    stickyNotes: board.stickyNotes ?? [],
    guideCurve: board.guideCurve ?? null,
    chapterSlotOrder: board.chapterSlotOrder ?? {},
    chapterBeatOrder: board.chapterBeatOrder ?? {},
    chapterOrder: board.chapterOrder ?? [],
    chapterColorMap: board.chapterColorMap ?? {},
    actZones: board.actZones ?? [...DEFAULT_ACT_ZONES],
    actZoneBoundaries: board.actZoneBoundaries ?? [],
    storyMarkers: board.storyMarkers ?? [],
    targetWordCount: board.targetWordCount ?? null,
    writingStyle: board.writingStyle ?? null,
  };
}

/**
 * The board as shown: every per-slot and per-beat array at the display length, every other
 * field at its default, chapter colours assigned. Card ids are kept exactly as stored.
 */
export function padForDisplay(board: PlannerBoard): PlannerBoard {
  const length = displayLength(board);
  const filled: Record<string, unknown> = { ...board, ...boardDefaults(board, length) };
  for (const field of SLOT_ARRAY_FIELDS) {
    filled[field] = fitted(slotArray(board, field), length, slotFill(field));
  }
  for (const field of BEAT_ARRAY_FIELDS) {
    filled[field] = fitted(beatArray(board, field), length, null);
  }
  const padded = filled as unknown as PlannerBoard;
  padded.chapterColorMap = assignChapterColours(padded);

  const ordered: Record<string, unknown> = {};
  for (const field of BOARD_FIELD_ORDER) ordered[field] = filled[field];
  for (const key of Object.keys(filled)) {
    if (!hasOwn(ordered, key) && !isUnsafeKey(key)) setOwn(ordered, key, filled[key]);
  }
  return ordered as unknown as PlannerBoard;
}

/** A beat card as shown, with the index it has in the stored stack. */
export interface ShownBeat {
  beat: number;
  card: PlannerCard;
}

export interface BoardView {
  /** The shown board: padded, defaults filled; unresolved ids are still stored here. */
  board: PlannerBoard;
  displayLength: number;
  actLabels: string[];
  /** Per slot, the card shown; null for an empty slot or an id the cache cannot resolve. */
  sceneCards: (PlannerCard | null)[];
  /** Per slot, the resolvable beat cards in stack order; null when none can be shown. */
  beatCards: (ShownBeat[] | null)[];
  tracks: TrackGroup[];
  /** Index into `tracks` of the lane made active on showing, or null. */
  activeTrack: number | null;
}

function withSwt(card: PlannerCard, swt: SlotSwt | null | undefined): PlannerCard {
  if (!swt) return card;
  const shown = { ...card };
  if ('s' in swt && swt.s !== undefined) shown.pacingDelta = swt.s;
  if ('w' in swt && swt.w !== undefined) shown.cognitiveLoad = swt.w;
  if ('t' in swt && swt.t !== undefined) shown.powerSuspense = swt.t;
  return shown;
}

/** The cards of a shown board as far as `cache` resolves them; stored ids are not changed. */
export function resolveBoardView(board: PlannerBoard, cache: CardCache): BoardView {
  const length = board.slotIds.length;
  const sceneCards: (PlannerCard | null)[] = new Array(length);
  const beatCards: (ShownBeat[] | null)[] = new Array(length);
  for (let slot = 0; slot < length; slot += 1) {
    const id = board.slotIds[slot];
    const card = id === null || id === undefined ? undefined : cache.get(id);
    sceneCards[slot] = card ? withSwt(card, board.slotSwt?.[slot]) : null;
    const stack = board.slotStacks?.[slot];
    let shown: ShownBeat[] | null = null;
    if (Array.isArray(stack)) {
      stack.forEach((beatId, beat) => {
        const beatCard = beatId === null ? undefined : cache.get(beatId);
        if (beatCard) (shown ??= []).push({ beat, card: beatCard });
      });
    }
    beatCards[slot] = shown;
  }
  const tracks = trackGroups(board);
  return {
    board,
    displayLength: length,
    actLabels: actLabelsFor(board),
    sceneCards,
    beatCards,
    tracks,
    activeTrack: defaultActiveTrack(tracks),
  };
}

function boardCardIds(board: PlannerBoard): CardId[] {
  const ids: CardId[] = [];
  for (const id of board.slotIds) if (typeof id === 'number') ids.push(id);
  for (const stack of board.slotStacks ?? []) {
    if (Array.isArray(stack)) for (const id of stack) if (typeof id === 'number') ids.push(id);
  }
  return ids;
}

/**
 * Show a stored board: pad it, fetch the service cards the cache lacks (failures leave them
 * unresolved), and resolve its cards.
 */
export async function loadBoardForDisplay(
  board: PlannerBoard,
  cache: CardCache,
): Promise<BoardView> {
  cache.addBuiltIns();
  const shown = padForDisplay(board);
  if (shown.slotIds.some((id) => id !== null)) await cache.ensure(boardCardIds(shown));
  return resolveBoardView(shown, cache);
}
