// Auto-scroll while dragging: near an edge of the view the board scrolls towards that edge.

/** Within this many pixels of an edge the view scrolls. */
export const AUTO_SCROLL_ZONE = 80;
/** Pixels per frame right at the edge. */
export const AUTO_SCROLL_MAX_SPEED = 18;

/**
 * Pixels to scroll this frame along one axis, negative towards `start`: 18 × (1 − d / 80) for a
 * pointer d pixels from the nearer edge, 0 farther in.
 */
export function autoScrollSpeed(pointer: number, start: number, end: number): number {
  const speed = (distance: number): number =>
    AUTO_SCROLL_MAX_SPEED * (1 - Math.max(0, distance) / AUTO_SCROLL_ZONE);
  const fromStart = pointer - start;
  const fromEnd = end - pointer;
  if (fromStart < AUTO_SCROLL_ZONE && fromStart <= fromEnd) return -speed(fromStart);
  if (fromEnd < AUTO_SCROLL_ZONE) return speed(fromEnd);
  return 0;
}
