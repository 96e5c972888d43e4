// Popovers and menus close on a pointer press outside them and on Escape, and are kept inside
// the window: the one placement rule every popover of the planner uses.
import { useEffect, useLayoutEffect, useRef } from 'react';

export function usePopoverDismiss<T extends HTMLElement>(open: boolean, close: () => void) {
  const ref = useRef<T>(null);
  useEffect(() => {
    if (!open) return;
    const onPointer = (event: PointerEvent) => {
      if (ref.current && !ref.current.contains(event.target as Node)) close();
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') close();
    };
    window.addEventListener('pointerdown', onPointer, true);
    window.addEventListener('keydown', onKey);
    return () => {
      window.removeEventListener('pointerdown', onPointer, true);
      window.removeEventListener('keydown', onKey);
    };
  }, [open, close]);
  return ref;
}

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Placement {
  /** Moves of the popover from where its style put it. */
  dx: number;
  dy: number;
  /** Caps on its size, null where it fits as it is. */
  maxWidth: number | null;
  maxHeight: number | null;
}

/** Room kept between a popover and the window's edge. */
export const POPOVER_MARGIN = 8;
/** Gap between a popover flipped above its trigger and the trigger. */
const FLIP_GAP = 6;

/** The area a popover may use: the window, less whatever its scrolling ancestors clip. */
export interface Bounds {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/**
 * Where a popover goes so it stays inside its bounds: moved sideways back in, narrowed to the
 * bounds' width, and below its trigger with its height capped to the room there (it scrolls
 * itself) — or flipped above the trigger when there is more room above and it does not fit.
 */
export function placePopover(
  popover: Box,
  trigger: Box,
  bounds: Bounds,
  margin = POPOVER_MARGIN,
): Placement {
  const left = bounds.left + margin;
  const right = bounds.right - margin;
  const maxWidth = popover.width > right - left ? right - left : null;
  const width = maxWidth ?? popover.width;
  let dx = 0;
  if (popover.left + width > right) dx = right - width - popover.left;
  if (popover.left + dx < left) dx = left - popover.left;

  const below = bounds.bottom - margin - popover.top;
  const above = trigger.top - FLIP_GAP - (bounds.top + margin);
  if (popover.height <= below) return { dx, dy: 0, maxWidth, maxHeight: null };
  if (above > below) {
    const height = Math.min(popover.height, above);
    const dy = trigger.top - FLIP_GAP - height - popover.top;
    return { dx, dy, maxWidth, maxHeight: height < popover.height ? height : null };
  }
  return { dx, dy: 0, maxWidth, maxHeight: Math.max(below, 0) };
}

/** The window, narrowed by every ancestor of `element` that clips what overflows it. */
function boundsOf(element: HTMLElement): Bounds {
  const root = document.documentElement;
  const bounds = { left: 0, top: 0, right: root.clientWidth, bottom: root.clientHeight };
  for (let node = element.parentElement; node && node !== root; node = node.parentElement) {
    const style = getComputedStyle(node);
    if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
    const box = node.getBoundingClientRect();
    bounds.left = Math.max(bounds.left, box.left);
    bounds.top = Math.max(bounds.top, box.top);
    bounds.right = Math.min(bounds.right, box.right);
    bounds.bottom = Math.min(bounds.bottom, box.bottom);
  }
  return bounds;
}

const PLACED = ['left', 'right', 'top', 'bottom', 'maxWidth', 'maxHeight'] as const;

/**
 * Keeps an open popover inside the window and any ancestor that clips it, measured against its
 * parent (the trigger's container), and again when the window or the popover's content changes
 * size. Returns the ref for the popover element; its stylesheet places it as it would with room
 * to spare.
 */
export function usePopoverPlacement<T extends HTMLElement>(open: boolean) {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    const popover = ref.current;
    if (!open || !popover) return;
    const place = () => {
      for (const name of PLACED) popover.style[name] = '';
      const trigger = popover.parentElement?.getBoundingClientRect();
      if (!trigger) return;
      const placement = placePopover(popover.getBoundingClientRect(), trigger, boundsOf(popover));
      // Offsets rather than a transform: the opening animation owns the transform.
      const { offsetLeft, offsetTop } = popover;
      if (placement.maxWidth !== null) popover.style.maxWidth = `${placement.maxWidth}px`;
      if (placement.maxHeight !== null) popover.style.maxHeight = `${placement.maxHeight}px`;
      if (placement.dx !== 0) {
        popover.style.left = `${offsetLeft + placement.dx}px`;
        popover.style.right = 'auto';
      }
      if (placement.dy !== 0) {
        popover.style.top = `${offsetTop + placement.dy}px`;
        popover.style.bottom = 'auto';
      }
    };
    place();
    const sized = new ResizeObserver(place);
    sized.observe(popover);
    window.addEventListener('resize', place);
    return () => {
      sized.disconnect();
      window.removeEventListener('resize', place);
    };
  }, [open]);
  return ref;
}
