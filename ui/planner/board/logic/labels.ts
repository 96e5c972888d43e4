// Card labels: a slot number under a filter, else the position in its track and the track's letter.
import type { PlannerBoard } from '../../model';
import { ORPHAN_TRACK_TITLE, hasTracks, trackGroups } from '../../model';

const TRACK_LETTERS = ['', 'b', 'c', 'd', 'e', 'f', 'g', 'h'];

function twoDigits(value: number): string {
  return String(value).padStart(2, '0');
}

/** The letter of the n-th numbered track (0-based): none, then b to h, then its number. */
export function trackLetter(ordinal: number): string {
  return ordinal < TRACK_LETTERS.length ? TRACK_LETTERS[ordinal] : String(ordinal + 1);
}

/**
 * Each slot's label. Under a character or location filter cards show their slot number; on a
 * board with tracks, their position in the track followed by the track's letter (numbered over
 * titled tracks other than the orphan lane, whose cards and those before the first track show
 * the position alone); on a board without tracks, the slot number.
 */
export function cardLabels(
  board: Pick<PlannerBoard, 'slotIds' | 'chapterTitles'>,
  filterActive = false,
): string[] {
  const count = board.slotIds.length;
  if (filterActive || !hasTracks(board)) {
    return Array.from({ length: count }, (_, slot) => twoDigits(slot + 1));
  }
  const labels = new Array<string>(count);
  let ordinal = 0;
  for (const group of trackGroups(board)) {
    const numbered = group.title !== null && group.title !== ORPHAN_TRACK_TITLE;
    const letter = numbered ? trackLetter(ordinal) : '';
    if (numbered) ordinal += 1;
    for (let slot = group.start; slot < group.end; slot += 1) {
      labels[slot] = twoDigits(slot - group.start + 1) + letter;
    }
  }
  return labels;
}

/** The title of the track each slot lies in (null before the first track). */
export function trackTitles(
  board: Pick<PlannerBoard, 'slotIds' | 'chapterTitles'>,
): (string | null)[] {
  const titles = new Array<string | null>(board.slotIds.length).fill(null);
  for (const group of trackGroups(board)) {
    for (let slot = group.start; slot < group.end; slot += 1) titles[slot] = group.title;
  }
  return titles;
}
