// Tracks: the lanes that start at titled slots, and the rule that every lane keeps an empty cell.
import type { CardId, PlannerBoard } from './boardTypes';
import type { BoardState } from './boardState';
import { FIRST_TRACK_TITLE, ORPHAN_TRACK_TITLE } from './newBoard';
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

function withTrackTitle(board: PlannerBoard, slot: number, title: string): PlannerBoard {
  const titles: (string | null)[] = (board.chapterTitles ?? []).slice();
  while (titles.length < board.slotIds.length) titles.push(null);
  titles[slot] = title;
  return { ...board, chapterTitles: titles };
}

/**
 * Append a track after the last slot, with as many empty cells as the last track has (every
 * slot when the board had no tracks, slot 0 then becoming "Track 1"). The orphan lane is shown
 * apart from the tracks, so it is neither counted nor copied: a new project's second track is
 * "Track 2", sized like "Track 1" (counting it would name the track "Track 3" and give it the
 * orphan lane's single cell). No slot moves: the cells are added after the last one.
 */
export function appendTrack<R extends SlotReferenceRecords>(
  state: BoardState<R>,
): { state: BoardState<R>; start: number } {
  const { board } = state;
  const tracks = trackGroups(board).filter(
    (group) => group.title !== null && group.title !== ORPHAN_TRACK_TITLE,
  );
  const count = board.slotIds.length;
  let next = state;
  let title: string;
  let size: number;
  if (tracks.length === 0) {
    const titledFirst = count > 0 && typeof board.chapterTitles?.[0] === 'string';
    if (count > 0 && !titledFirst) {
      next = { ...next, board: withTrackTitle(board, 0, FIRST_TRACK_TITLE) };
      title = 'Track 2';
      const first = trackGroups(next.board)[0];
      size = first.end - first.start;
    } else {
      title = FIRST_TRACK_TITLE;
      size = count;
    }
  } else {
    title = `Track ${tracks.length + 1}`;
    const last = tracks[tracks.length - 1];
    size = last.end - last.start;
  }
  for (let i = 0; i < Math.max(1, size); i += 1) {
    next = insertSlot(next, count + i, { joins: 'preceding' });
  }
  return { state: { ...next, board: withTrackTitle(next.board, count, title) }, start: count };
}
