// Tracks: the lanes that start at titled slots, and the rule that every lane keeps an empty cell.
import type { CardId, PlannerBoard } from './boardTypes';
import type { BoardState } from './boardState';
import { ORPHAN_TRACK_TITLE } from './newBoard';
import type { SlotReferenceRecords } from './projectTypes';
import { insertSlot } from './slotOps';

/** A lane of consecutive slots [start, end); the untitled stretch before the first track has no title. */
export interface TrackGroup {
  start: number;
  end: number;
  title: string | null;
}

/** The board's lanes in order; lanes without slots are left out. */
export function trackGroups(
  board: Pick<PlannerBoard, 'chapterTitles' | 'slotIds'>,
  slotCount: number = board.slotIds.length,
): TrackGroup[] {
  const titles = board.chapterTitles ?? [];
  const groups: TrackGroup[] = [];
  let current: TrackGroup = { start: 0, end: 0, title: null };
  for (let slot = 0; slot < slotCount; slot += 1) {
    const title = titles[slot];
    if (typeof title === 'string') {
      if (current.end > current.start) groups.push(current);
      current = { start: slot, end: slot, title };
    }
    current.end = slot + 1;
  }
  if (current.end > current.start) groups.push(current);
  return groups;
}

export function hasTracks(board: Pick<PlannerBoard, 'chapterTitles'>): boolean {
  return (board.chapterTitles ?? []).some((title) => typeof title === 'string');
}

/** The lane made active when a board is shown: the first titled track other than the orphans. */
export function defaultActiveTrack(groups: readonly TrackGroup[]): number | null {
  const index = groups.findIndex(
    (group) => group.title !== null && group.title !== ORPHAN_TRACK_TITLE,
  );
  return index < 0 ? null : index;
}

/**
 * On a board with tracks, give every lane without an empty cell one at its end. Callers run
 * this after each change, but not while a drag is in progress, so cells do not jump under the
 * pointer. `isEmpty` lets the view count cards it cannot show as empty.
 */
export function ensureEmptyCells<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  isEmpty: (cardId: CardId | null) => boolean = (cardId) => cardId === null,
): BoardState<R> {
  if (!hasTracks(state.board)) return state;
  const groups = trackGroups(state.board);
  let next = state;
  // From the last lane back, so earlier lanes keep their indices while cells are added.
  for (let g = groups.length - 1; g >= 0; g -= 1) {
    const { start, end } = groups[g];
    let hasEmpty = false;
    for (let slot = start; slot < end && !hasEmpty; slot += 1) {
      hasEmpty = isEmpty(state.board.slotIds[slot] ?? null);
    }
    if (!hasEmpty) next = insertSlot(next, end, { joins: 'preceding' });
  }
  return next;
}
