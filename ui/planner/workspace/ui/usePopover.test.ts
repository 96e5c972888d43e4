// Where a popover goes: inside the bounds it may use, below its trigger or flipped above it.
import { describe, expect, it } from 'vitest';
import { POPOVER_MARGIN, placePopover } from './usePopover';

const WINDOW = { left: 0, top: 0, right: 900, bottom: 600 };
const M = POPOVER_MARGIN;

describe('placePopover', () => {
  it.each([
    {
      name: 'leaves a popover that fits as it is',
      popover: { left: 100, top: 80, width: 300, height: 200 },
      trigger: { left: 100, top: 40, width: 80, height: 30 },
      bounds: WINDOW,
      want: { dx: 0, dy: 0, maxWidth: null, maxHeight: null },
    },
    {
      name: 'moves one past the right edge back in',
      popover: { left: 700, top: 80, width: 360, height: 200 },
      trigger: { left: 700, top: 40, width: 180, height: 30 },
      bounds: WINDOW,
      want: { dx: 900 - M - 360 - 700, dy: 0, maxWidth: null, maxHeight: null },
    },
    {
      name: 'moves one past the left edge back in',
      popover: { left: -40, top: 80, width: 200, height: 100 },
      trigger: { left: 0, top: 40, width: 80, height: 30 },
      bounds: WINDOW,
      want: { dx: M + 40, dy: 0, maxWidth: null, maxHeight: null },
    },
    {
      name: 'narrows one wider than the window to its width, from the left margin',
      popover: { left: 50, top: 80, width: 1000, height: 100 },
      trigger: { left: 50, top: 40, width: 80, height: 30 },
      bounds: WINDOW,
      want: { dx: M - 50, dy: 0, maxWidth: 900 - 2 * M, maxHeight: null },
    },
    {
      name: 'caps the height to the room below when there is less above',
      popover: { left: 10, top: 80, width: 290, height: 700 },
      trigger: { left: 10, top: 40, width: 60, height: 30 },
      bounds: WINDOW,
      want: { dx: 0, dy: 0, maxWidth: null, maxHeight: 600 - M - 80 },
    },
    {
      name: 'flips above the trigger when more room is there, capped to it',
      popover: { left: 600, top: 420, width: 260, height: 500 },
      trigger: { left: 600, top: 380, width: 100, height: 30 },
      bounds: WINDOW,
      want: { dx: 0, dy: M - 420, maxWidth: null, maxHeight: 380 - 6 - M },
    },
    {
      name: 'flips above without a cap when it fits there',
      popover: { left: 600, top: 420, width: 260, height: 250 },
      trigger: { left: 600, top: 380, width: 100, height: 30 },
      bounds: WINDOW,
      want: { dx: 0, dy: 380 - 6 - 250 - 420, maxWidth: null, maxHeight: null },
    },
    {
      name: 'counts only the room a clipping ancestor leaves above',
      popover: { left: 600, top: 420, width: 260, height: 500 },
      trigger: { left: 600, top: 380, width: 100, height: 30 },
      bounds: { left: 560, top: 300, right: 900, bottom: 600 },
      want: { dx: 0, dy: 0, maxWidth: null, maxHeight: 600 - M - 420 },
    },
  ])('$name', ({ popover, trigger, bounds, want }) => {
    expect(placePopover(popover, trigger, bounds)).toEqual(want);
  });

  it('keeps a popover larger than the window inside it', () => {
    const popover = { left: 700, top: 420, width: 1200, height: 900 };
    const placed = placePopover(popover, { left: 700, top: 380, width: 80, height: 30 }, WINDOW);
    const width = placed.maxWidth ?? popover.width;
    const height = placed.maxHeight ?? popover.height;
    const left = popover.left + placed.dx;
    const top = popover.top + placed.dy;
    expect(left).toBeGreaterThanOrEqual(M);
    expect(top).toBeGreaterThanOrEqual(M);
    expect(left + width).toBeLessThanOrEqual(900 - M);
    expect(top + height).toBeLessThanOrEqual(600 - M);
  });
});
