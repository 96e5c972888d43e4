// How wide the open side panels are drawn: the window's minimum width for that many panels
// (the side-panel table) less the room the board keeps, shared between them.
import { minWindowWidth } from '../logic/sidePanels';

/** What the board keeps beside its panels: with one panel the window's minimum is 1000. */
export const BOARD_MIN_WIDTH = 600;

export function sidePanelWidth(count: number): number {
  if (count <= 0) return 0;
  return Math.floor((minWindowWidth(count) - BOARD_MIN_WIDTH) / count);
}
