// New boards: a plain board of empty slots, and the board a new empty project starts with.
import { defaultActMarkers } from './acts';
import type { PlannerBoard } from './boardTypes';
import { BLANK_SCENE_CARD_ID } from './cards';
import { newUuid } from './ids';

export const ORPHAN_TRACK_TITLE = 'Orphan Scenes';
export const FIRST_TRACK_TITLE = 'Track 1';

function nulls(count: number): null[] {
  return new Array<null>(count).fill(null);
}

/** A board of `slotCount` empty slots forming one track, "Track 1". */
export function newBoard(name = 'Board', slotCount = 3, id: string = newUuid()): PlannerBoard {
  const count = Math.max(0, Math.floor(slotCount));
  return {
    id,
    name,
    slotIds: nulls(count),
    actMarkers: defaultActMarkers(count),
    actLabels: null,
    plannerNotes: null,
    stickyNotes: null,
    notes: nulls(count),
    titles: nulls(count),
    statuses: nulls(count),
    chapterTitles: count === 0 ? [] : [FIRST_TRACK_TITLE, ...nulls(count - 1)],
    slotStacks: nulls(count),
    stackTitles: nulls(count),
    stackNotes: nulls(count),
    stackStatuses: nulls(count),
  };
}

/** The board of a new empty project: "Track 1" with three empty cells, then "Orphan Scenes". */
export function newProjectBoard(id: string = newUuid()): PlannerBoard {
  const board = newBoard('Board', 3, id);
  return {
    ...board,
    slotIds: [...board.slotIds, BLANK_SCENE_CARD_ID],
    notes: nulls(4),
    titles: nulls(4),
    statuses: nulls(4),
    chapterTitles: [FIRST_TRACK_TITLE, null, null, ORPHAN_TRACK_TITLE],
    slotStacks: nulls(4),
    stackTitles: nulls(4),
    stackNotes: nulls(4),
    stackStatuses: nulls(4),
  };
}
