// Board management and track clearing as pure operations on the project's board list and the
// shown board. The workspace store applies the results.
import { appendTrack, insertSlot, newBoard, removeSlot, trackGroups, hasTracks } from '../../model';
import type { BoardState, PlannerBoard, SlotReferenceRecords } from '../../model';

/** The default name of a board added to a project that has `count` boards. */
export function nextThreadName(count: number): string {
  return `Thread ${count + 1}`;
}

/** A board added from the boards popup: three empty slots, acts at 1 and 2. */
export function addedBoard(existingCount: number): PlannerBoard {
  return newBoard(nextThreadName(existingCount), 3);
}

/** What is left after deleting a board: never nothing, the replacement being "Thread 1". */
export function boardsAfterDelete(
  boards: readonly PlannerBoard[],
  id: string,
): { boards: PlannerBoard[]; replacement: PlannerBoard | null } {
  const remaining = boards.filter((board) => board.id !== id);
  if (remaining.length > 0) return { boards: remaining, replacement: null };
  const replacement = newBoard('Thread 1', 12);
  return { boards: [replacement], replacement };
}

/** The dragged board moved to the position of the row it was dropped on. */
export function reorderBoards(
  boards: readonly PlannerBoard[],
  draggedId: string,
  targetId: string,
): PlannerBoard[] {
  const from = boards.findIndex((board) => board.id === draggedId);
  const to = boards.findIndex((board) => board.id === targetId);
  if (from < 0 || to < 0 || from === to) return boards.slice();
  const next = boards.slice();
  const [moved] = next.splice(from, 1);
  next.splice(to, 0, moved);
  return next;
}

export const MAX_RECENTS = 8;

/** The recents list with `id` first, without repeats, at most eight. */
export function withRecent(recents: readonly string[], id: string): string[] {
  return [id, ...recents.filter((recent) => recent !== id)].slice(0, MAX_RECENTS);
}

/** The shown board stored back into the list it belongs to (appended when new). */
export function mergeShownBoard(
  boards: readonly PlannerBoard[],
  shown: PlannerBoard | null,
): PlannerBoard[] {
  if (!shown) return boards.slice();
  let found = false;
  const merged = boards.map((board) => {
    if (board.id !== shown.id) return board;
    found = true;
    return shown;
  });
  if (!found) merged.push(shown);
  return merged;
}

/** A trimmed board name, or null when the writer left it empty (the rename is ignored). */
export function committedName(typed: string): string | null {
  const trimmed = typed.trim();
  return trimmed === '' ? null : trimmed;
}

/** Chapters still named by a slot or beat of the board. */
function usedChapters(board: PlannerBoard): Set<string> {
  const used = new Set<string>();
  for (const tag of board.slotChapterTags ?? []) if (typeof tag === 'string') used.add(tag);
  for (const tags of board.stackChapterTags ?? []) {
    if (Array.isArray(tags)) for (const tag of tags) if (typeof tag === 'string') used.add(tag);
  }
  return used;
}

/**
 * Clear Track: the active track keeps one empty first slot and its title, everything else in it
 * goes; on a board without tracks every slot goes. References to removed slots are dropped and
 * the rest move with their cards; chapters no slot uses any more leave the chapter order.
 */
export function clearTrack<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  activeTrack: number | null,
): BoardState<R> {
  let next = state;
  if (hasTracks(state.board)) {
    const track = activeTrack === null ? undefined : trackGroups(state.board)[activeTrack];
    if (!track) return state;
    // A fresh empty slot at the track's start takes the title; the old slots follow it out.
    next = insertSlot(next, track.start, { joins: 'following' });
    for (let slot = track.end; slot > track.start; slot -= 1) next = removeSlot(next, slot);
  } else {
    for (let slot = state.board.slotIds.length - 1; slot >= 0; slot -= 1) {
      next = removeSlot(next, slot);
    }
  }
  if (Array.isArray(next.board.chapterOrder)) {
    const used = usedChapters(next.board);
    next = {
      ...next,
      board: {
        ...next.board,
        chapterOrder: next.board.chapterOrder.filter((chapter) => used.has(chapter)),
      },
    };
  }
  return next;
}

/** Append a track (the model's rule); the new state and the new track's index among the lanes. */
export function addTrack<R extends SlotReferenceRecords>(
  state: BoardState<R>,
): { state: BoardState<R>; track: number } {
  const { state: next, start } = appendTrack(state);
  return { state: next, track: trackGroups(next.board).findIndex((g) => g.start === start) };
}
