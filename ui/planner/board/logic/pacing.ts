// Pacing warnings: runs of three or more consecutive scene cards whose Speed is "Static".
import type { PlannerCard } from '../../model';

const LONGEST_CALM_RUN = 2;

/**
 * Warnings for the shown scene cards in slot order (null for an empty cell, which ends a run,
 * as does any other Speed). Slot numbers in the text count from 1.
 */
export function pacingWarnings(
  sceneCards: readonly (Pick<PlannerCard, 'pacingDelta'> | null)[],
): string[] {
  const warnings: string[] = [];
  let runStart = -1;
  const close = (end: number): void => {
    const length = end - runStart;
    if (runStart >= 0 && length > LONGEST_CALM_RUN) {
      warnings.push(
        `Scenes ${runStart + 1}–${end}: ${length} consecutive static scenes — consider varying the pace`,
      );
    }
    runStart = -1;
  };
  sceneCards.forEach((card, slot) => {
    if (card?.pacingDelta === 'Static') {
      if (runStart < 0) runStart = slot;
    } else {
      close(slot);
    }
  });
  close(sceneCards.length);
  return warnings;
}
