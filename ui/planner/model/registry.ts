// The stored board registry: what is written for it, and how stored registries (old forms too) are read.
import { defaultActMarkers } from './acts';
import type { PlannerBoard } from './boardTypes';
import { isRecord } from './guards';
import { newUuid } from './ids';
import type { PlannerRegistry } from './projectTypes';
import { MAX_BOARDS, MAX_SLOTS, RefusedInput, readBoard, readSlotArray } from './readBoard';
import { cardIdOrNull } from './readValues';

export function isDemoBoard(board: Pick<PlannerBoard, 'id'>): boolean {
  return board.id.startsWith('demo-');
}

/**
 * The registry as stored: photos live in their own files, and demo boards' beat texts and
 * guidance come from the built-in demo, so neither is copied into local storage.
 */
export function registryForStorage(
  planners: readonly PlannerBoard[],
  activeId: string,
): PlannerRegistry {
  return {
    planners: planners.map((board) => {
      const stripped: PlannerBoard = { ...board, slotPhotos: null, stackPhotos: null };
      if (isDemoBoard(board)) {
        const nulls = new Array<null>(board.slotIds.length).fill(null);
        stripped.stackNotes = nulls;
        stripped.beatDescs = nulls.slice();
      }
      return stripped;
    }),
    activeId,
  };
}

/** A board from the older single-board store, which held only scene card ids. */
function legacyBoard(ids: unknown[], freshId: () => string): PlannerBoard {
  if (ids.length > MAX_SLOTS) throw new RefusedInput('too many slots');
  const slotIds = readSlotArray(ids, ids.length, cardIdOrNull) as (number | null)[];
  const nulls = (): null[] => new Array<null>(slotIds.length).fill(null);
  return {
    id: freshId(),
    name: 'Board',
    slotIds,
    actMarkers: defaultActMarkers(slotIds.length),
    actLabels: null,
    plannerNotes: null,
    stickyNotes: null,
    notes: nulls(),
    titles: nulls(),
    statuses: nulls(),
    slotStacks: nulls(),
    stackTitles: nulls(),
    stackNotes: nulls(),
    stackStatuses: nulls(),
  };
}

/**
 * Read the stored registry (parsed JSON), or failing that the older single-board store.
 * Null when neither holds a usable board.
 */
export function readRegistry(
  stored: unknown,
  legacy: unknown = null,
  freshId: () => string = () => newUuid(),
): PlannerRegistry | null {
  try {
    if (isRecord(stored) && Array.isArray(stored.planners)) {
      const seen = new Set<string>();
      const planners: PlannerBoard[] = [];
      for (const raw of stored.planners.slice(0, MAX_BOARDS)) {
        const board = readBoard(raw, { freshId, renameLegacyDefault: true });
        if (!board) continue;
        if (seen.has(board.id)) board.id = freshId();
        seen.add(board.id);
        planners.push(board);
      }
      if (planners.length > 0) {
        const active = planners.find((board) => board.id === stored.activeId) ?? planners[0];
        return { planners, activeId: active.id };
      }
    }
    if (Array.isArray(legacy)) {
      const board = legacyBoard(legacy, freshId);
      return { planners: [board], activeId: board.id };
    }
  } catch (error) {
    if (!(error instanceof RefusedInput)) throw error;
  }
  return null;
}
