// Story markers: day/time markers placed before scene cards and beat cards, or after the last card.
import type { StoryMarker, SlotReferenceRecords } from '../../model';
import { CHAPTER_PALETTE, nextMarkerColour, recordId } from '../../model';
import type { StackContext, StackModeState } from './state';

export const NEW_MARKER_LABEL = 'Day 1';
/** Marker drop zones: a thin strip before each card, wider under the pointer so it is easy to hit. */
export const MARKER_ZONE_WIDTH = 8;
export const MARKER_ZONE_HOVER_WIDTH = 20;

/** Where a marker stands: before the scene card at `position`, or before beat `stackPos` of it. */
export interface MarkerPlace {
  position: number;
  stackPos: number | null;
}

function markersOf(state: StackModeState): StoryMarker[] {
  return state.board.storyMarkers ?? [];
}

function placed(marker: StoryMarker, place: MarkerPlace): StoryMarker {
  const { stackPos: _previous, ...rest } = marker;
  void _previous;
  return place.stackPos === null
    ? { ...rest, position: place.position }
    : { ...rest, position: place.position, stackPos: place.stackPos };
}

function withMarkers<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  storyMarkers: StoryMarker[],
): StackModeState<R> {
  return { ...state, board: { ...state.board, storyMarkers } };
}

/** A new "Day 1" marker at `place`, in the first chapter colour no other marker uses. */
export function addMarker<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  place: MarkerPlace,
  context: StackContext,
): { state: StackModeState<R>; markerId: string } {
  const markers = markersOf(state);
  const marker = placed(
    {
      id: recordId('m-', context.now(), 6, context.random),
      label: NEW_MARKER_LABEL,
      color: nextMarkerColour(markers),
      position: place.position,
    },
    place,
  );
  return { state: withMarkers(state, [...markers, marker]), markerId: marker.id };
}

/** A click on "Marker": a new marker after the last cell (the page then opens its label). */
export function addMarkerAtEnd<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  context: StackContext,
): { state: StackModeState<R>; markerId: string } {
  return addMarker(state, { position: state.board.slotIds.length, stackPos: null }, context);
}

export function moveMarker<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  markerId: string,
  place: MarkerPlace,
): StackModeState<R> {
  const markers = markersOf(state);
  const index = markers.findIndex((marker) => marker.id === markerId);
  if (index < 0) return state;
  const current = markers[index];
  if (current.position === place.position && (current.stackPos ?? null) === place.stackPos)
    return state;
  const next = markers.slice();
  next[index] = placed(current, place);
  return withMarkers(state, next);
}

/** Set a marker's label (trimmed; an empty label shows as a dot). */
export function renameMarker<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  markerId: string,
  label: string,
): StackModeState<R> {
  const trimmed = label.trim();
  return updateMarker(state, markerId, (marker) =>
    marker.label === trimmed ? marker : { ...marker, label: trimmed },
  );
}

/** "Change colour": the next colour of the chapter palette, after the last one the first. */
export function cycleMarkerColour<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  markerId: string,
): StackModeState<R> {
  return updateMarker(state, markerId, (marker) => {
    const at = CHAPTER_PALETTE.indexOf(marker.color);
    return { ...marker, color: CHAPTER_PALETTE[(at + 1) % CHAPTER_PALETTE.length] };
  });
}

export function removeMarker<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  markerId: string,
): StackModeState<R> {
  const markers = markersOf(state);
  const next = markers.filter((marker) => marker.id !== markerId);
  return next.length === markers.length ? state : withMarkers(state, next);
}

function updateMarker<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  markerId: string,
  change: (marker: StoryMarker) => StoryMarker,
): StackModeState<R> {
  const markers = markersOf(state);
  const index = markers.findIndex((marker) => marker.id === markerId);
  if (index < 0) return state;
  const changed = change(markers[index]);
  if (changed === markers[index]) return state;
  const next = markers.slice();
  next[index] = changed;
  return withMarkers(state, next);
}

/** The label as drawn: capitals, a dot when empty. */
export function markerCaption(label: string): string {
  return label.trim() === '' ? '·' : label.toUpperCase();
}

/** Markers shown before the scene card at `position` (no beat position), in stored order. */
export function markersBeforeScene(
  markers: readonly StoryMarker[],
  position: number,
): StoryMarker[] {
  return markers.filter(
    (marker) => marker.position === position && (marker.stackPos ?? null) === null,
  );
}

/** Markers shown before beat `beat` of the stack at `position`. */
export function markersBeforeBeat(
  markers: readonly StoryMarker[],
  position: number,
  beat: number,
): StoryMarker[] {
  return markers.filter((marker) => marker.position === position && marker.stackPos === beat);
}
