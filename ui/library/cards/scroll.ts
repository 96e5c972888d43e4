// The tile's definition scroll: long enough to read, never a crawl.

/** Pixels per second the definition moves at, before the clamp. */
const PIXELS_PER_SECOND = 50;
export const TOUCH_HOLD_MS = 400;

/** Seconds a scroll through `overflow` hidden pixels takes: between 2 and 9. */
export function scrollSeconds(overflow: number): number {
  return Math.min(9, Math.max(2, overflow / PIXELS_PER_SECOND));
}
