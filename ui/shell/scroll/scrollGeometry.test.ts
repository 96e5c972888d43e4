import { describe, expect, it } from 'vitest';
import { scrollDeltaForThumbDrag, scrollTopForTrackClick, thumbGeometry } from './scrollGeometry';

describe('thumb geometry', () => {
  it.each([
    // window, document, scrollTop → track, thumb, offset
    [800, 1600, 0, { trackLength: 772, thumbLength: 386, thumbOffset: 0 }],
    [800, 1600, 800, { trackLength: 772, thumbLength: 386, thumbOffset: 386 }],
    [800, 1600, 400, { trackLength: 772, thumbLength: 386, thumbOffset: 193 }],
    // A very long document: the thumb stops at 40 points and still reaches the track's end.
    [800, 100000, 99200, { trackLength: 772, thumbLength: 40, thumbOffset: 732 }],
  ])('window %i, document %i, scrolled %i', (windowHeight, documentHeight, scrollTop, expected) => {
    const g = thumbGeometry({ windowHeight, documentHeight, scrollTop });
    expect(g).not.toBeNull();
    expect(g!.trackLength).toBe(expected.trackLength);
    expect(g!.thumbLength).toBeCloseTo(expected.thumbLength, 6);
    expect(g!.thumbOffset).toBeCloseTo(expected.thumbOffset, 6);
  });

  it.each([
    [800, 800],
    [800, 600],
  ])(
    'is hidden when the document (%i window, %i document) fits',
    (windowHeight, documentHeight) => {
      expect(thumbGeometry({ windowHeight, documentHeight, scrollTop: 0 })).toBeNull();
    },
  );

  it('keeps the thumb inside the track when the page overscrolls', () => {
    const g = thumbGeometry({ windowHeight: 800, documentHeight: 1600, scrollTop: 900 })!;
    expect(g.thumbOffset + g.thumbLength).toBeCloseTo(g.trackLength, 6);
  });
});

describe('track click and thumb drag', () => {
  const page = { windowHeight: 800, documentHeight: 2400 };

  it.each([
    [0, 0],
    [386, 800],
    [772, 1600],
    [900, 1600],
  ])('a click %i points down the track scrolls to %i', (offset, top) => {
    expect(scrollTopForTrackClick(offset, page)).toBeCloseTo(top, 6);
  });

  it('moves the page by pointer travel over the free track times the scroll range', () => {
    const m = { ...page, scrollTop: 0 };
    const { trackLength, thumbLength } = thumbGeometry(m)!;
    const free = trackLength - thumbLength;
    expect(scrollDeltaForThumbDrag(free, m)).toBeCloseTo(1600, 6);
    expect(scrollDeltaForThumbDrag(-free / 4, m)).toBeCloseTo(-400, 6);
  });
});
