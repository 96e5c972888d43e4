// Default Stack Mode act boundaries and act names for boards that have none of their own.
import type { PlannerBoard } from './boardTypes';

/** Round half up, as the act boundaries are defined. */
function roundHalfUp(value: number): number {
  return Math.floor(value + 0.5);
}

/** Act boundaries for a board of `slotCount` slots: one third and two thirds of the way. */
export function defaultActMarkers(slotCount: number): number[] {
  return [roundHalfUp(slotCount / 3), roundHalfUp((2 * slotCount) / 3)];
}

const ROMAN_ACTS = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII'];

/** Names of `actCount` acts when the board names none of its own. */
export function defaultActLabels(actCount: number): string[] {
  if (actCount <= 1) return ['Story'];
  if (actCount === 2) return ['Beginning', 'End'];
  if (actCount === 3) return ['Beginning', 'Middle', 'End'];
  const labels: string[] = [];
  for (let act = 1; act <= actCount; act += 1) {
    labels.push(`Act ${act <= ROMAN_ACTS.length ? ROMAN_ACTS[act - 1] : String(act)}`);
  }
  return labels;
}

/** The act names shown for a board: its own when there is exactly one per act. */
export function actLabelsFor(board: Pick<PlannerBoard, 'actMarkers' | 'actLabels'>): string[] {
  const actCount = (board.actMarkers?.length ?? 2) + 1;
  const own = board.actLabels;
  if (Array.isArray(own) && own.length === actCount) return own.slice();
  return defaultActLabels(actCount);
}
