// The drag in progress on the page. HTML5 drag events only reveal their data on drop, but the
// board has to know what is being dragged while it is over a target (which gaps to show, which
// are inert, whether a beat half-target applies), so the source is also kept here.
import type { DragSource } from '../logic';

/** The type the page's own drags carry, so drops from outside (files, text) are told apart. */
export const DRAG_MIME = 'application/x-quillory-card';

type Listener = (source: DragSource | null) => void;

let current: DragSource | null = null;
const listeners = new Set<Listener>();

function announce(): void {
  for (const listener of listeners) listener(current);
}

/**
 * Start a drag from `event` carrying `source`. Cards from search results are copied; everything
 * else moves.
 */
export function beginDrag(event: DragEvent | React.DragEvent, source: DragSource): void {
  const transfer = event.dataTransfer;
  if (transfer) {
    transfer.setData(DRAG_MIME, source.kind);
    // Plain text too: some drop targets (and Chromium's drag image code) expect one.
    transfer.setData('text/plain', source.kind === 'note' ? source.text : '');
    transfer.effectAllowed = source.kind === 'search' ? 'copy' : 'copyMove';
  }
  current = source;
  // The engine takes the drag image once this event's handlers (and their microtasks) are done:
  // the board marks the carried card and lights its drop gaps a task later, so the image is the
  // card as it was, not the hole it leaves. Handlers read `currentDrag()` at once.
  setTimeout(() => {
    if (current === source) announce();
  }, 0);
}

/** End the drag, dropped or not. */
export function endDrag(): void {
  if (current === null) return;
  current = null;
  announce();
}

export function currentDrag(): DragSource | null {
  return current;
}

/** Whether an event is one of the page's own drags. */
export function isOwnDrag(event: DragEvent | React.DragEvent): boolean {
  return current !== null && (event.dataTransfer?.types.includes(DRAG_MIME) ?? true);
}

export function onDragChange(listener: Listener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}
