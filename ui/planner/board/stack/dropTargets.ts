// Reading a drop target from the element under the pointer. Cards, cells, gaps and beat cards
// carry their place in data attributes, so one handler on the canvas serves them all.
import type { DragSource, DropTarget } from '../logic';
import { beatSide, isInertGap, showsGaps } from '../logic';

function isMarkerDrag(source: DragSource): boolean {
  return source.kind === 'marker' || source.kind === 'new-marker';
}

function numberOf(element: HTMLElement, name: string): number | null {
  const value = element.dataset[name];
  if (value === undefined || value === '') return null;
  const parsed = Number(value);
  return Number.isInteger(parsed) ? parsed : null;
}

/** The target under the pointer for this drag, or null where the drag cannot be dropped. */
export function dropTargetAt(
  element: Element | null,
  source: DragSource,
  clientX: number,
): DropTarget | null {
  const holder = element?.closest<HTMLElement>('[data-drop]');
  if (!holder) return null;
  const kind = holder.dataset.drop;
  const markers = isMarkerDrag(source);
  if (kind === 'gap' || kind === 'beat-gap') {
    const position = numberOf(holder, 'position');
    if (position === null) return null;
    if (markers) return { kind: 'marker-zone', position, stackPos: numberOf(holder, 'stackpos') };
    const before = numberOf(holder, 'before');
    if (kind !== 'gap' || before === null || !showsGaps(source)) return null;
    return isInertGap(source, before) ? null : { kind: 'gap', before };
  }
  if (markers) return null;
  const slot = numberOf(holder, 'slot');
  if (slot === null) return null;
  if (kind === 'card') return { kind: 'slot', slot };
  if (kind === 'beat') {
    const beat = numberOf(holder, 'beat');
    if (beat === null) return null;
    const rect = holder.getBoundingClientRect();
    return { kind: 'beat', slot, beat, side: beatSide(clientX, rect.left, rect.width) };
  }
  return null;
}

/** A short key for a target, to redraw only when the pointer moves to another one. */
export function targetKey(target: DropTarget | null): string | null {
  if (!target) return null;
  switch (target.kind) {
    case 'slot':
      return `card:${target.slot}`;
    case 'gap':
      return `gap:${target.before}`;
    case 'beat':
      return `beat:${target.slot}:${target.beat}:${target.side}`;
    default:
      return `zone:${target.position}:${target.stackPos ?? ''}`;
  }
}

/** The drag an element starts, read from its data attributes. */
export function dragSourceOf(element: Element | null): DragSource | null {
  const holder = element?.closest<HTMLElement>('[data-drag]');
  if (!holder) return null;
  const slot = numberOf(holder, 'slot');
  switch (holder.dataset.drag) {
    case 'slot':
      return slot === null ? null : { kind: 'slot', slot };
    case 'empty-slot':
      return slot === null ? null : { kind: 'empty-slot', slot };
    case 'stack': {
      const beat = numberOf(holder, 'beat');
      return slot === null || beat === null ? null : { kind: 'stack', slot, beat };
    }
    case 'marker':
      return holder.dataset.marker ? { kind: 'marker', markerId: holder.dataset.marker } : null;
    default:
      return null;
  }
}
