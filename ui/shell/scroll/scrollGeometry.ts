// Geometry of the custom scroll bar: a track down the right edge below the drag strip, with a
// thumb sized to the visible share of the document.

export const TOP_OFFSET = 28;
export const MIN_THUMB = 40;

export interface ScrollMetrics {
  windowHeight: number;
  documentHeight: number;
  scrollTop: number;
}

export interface ThumbGeometry {
  trackLength: number;
  thumbLength: number;
  thumbOffset: number;
}

/** How far the document can scroll. */
function scrollRange(m: Pick<ScrollMetrics, 'windowHeight' | 'documentHeight'>): number {
  return Math.max(0, m.documentHeight - m.windowHeight);
}

/** The thumb, or null when the document fits the window and the bar stays hidden. */
export function thumbGeometry(m: ScrollMetrics): ThumbGeometry | null {
  if (m.documentHeight <= m.windowHeight || m.windowHeight <= 0) return null;
  const trackLength = Math.max(0, m.windowHeight - TOP_OFFSET);
  const thumbLength = Math.max(MIN_THUMB, (m.windowHeight / m.documentHeight) * trackLength);
  const fraction = Math.min(1, Math.max(0, m.scrollTop / scrollRange(m)));
  const thumbOffset = fraction * Math.max(0, trackLength - thumbLength);
  return { trackLength, thumbLength, thumbOffset };
}

/** Scroll position for a click at `offsetInTrack` (points from the track's top). */
export function scrollTopForTrackClick(
  offsetInTrack: number,
  m: Pick<ScrollMetrics, 'windowHeight' | 'documentHeight'>,
): number {
  const trackLength = m.windowHeight - TOP_OFFSET;
  if (trackLength <= 0) return 0;
  const fraction = Math.min(1, Math.max(0, offsetInTrack / trackLength));
  return fraction * scrollRange(m);
}

/** Scroll distance for a thumb dragged `pointerTravel` points along the track. */
export function scrollDeltaForThumbDrag(pointerTravel: number, m: ScrollMetrics): number {
  const geometry = thumbGeometry(m);
  if (!geometry) return 0;
  const free = geometry.trackLength - geometry.thumbLength;
  if (free <= 0) return 0;
  return (pointerTravel / free) * scrollRange(m);
}
