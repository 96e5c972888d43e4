// The drop resolver: what a drop of each drag source on each target does to the board.
import type {
  BoardState,
  CardId,
  CardRelocation,
  PlannerBoard,
  PlannerCard,
  SlotReferenceRecords,
} from '../../model';
import {
  anchorSceneRecordsOnBeat,
  beatCount,
  beatInserted,
  beatMoved,
  beatRemoved,
  cardReaddressed,
  insertBeat,
  insertSlot,
  moveBeat,
  moveSlotBetweenTracks,
  removeBeat,
  removeSlot,
  slotInserted,
  slotMoved,
  slotRemoved,
  slotsSwapped,
  swapSlots,
  trackGroups,
  withReferencesMoved,
} from '../../model';
import type { MarkerPlace } from './markers';
import { addMarker, moveMarker } from './markers';
import type { PlacedItem } from './placement';
import { noteItem, placeOnEmptySlot, placedCardValues } from './placement';
import type { StackContext, StackModeState } from './state';
import {
  emptyCellRelocation,
  emptyTest,
  isSlotEmpty,
  laneKey,
  orphanGroup,
  settle,
  startsTrack,
  thenRelocate,
  unmoved,
} from './state';
import { collapseLane } from './trackOps';
import type { BeatValues, SlotValues } from './values';
import {
  beatValue,
  emptySlotValues,
  joinCardText,
  setBeatValues,
  setSlotValues,
  slotValue,
} from './values';

/** What a drag carries, by where it started. */
export type DragSource =
  /** A scene card. */
  | { kind: 'slot'; slot: number; card?: PlannerCard | null }
  /** An empty cell. */
  | { kind: 'empty-slot'; slot: number }
  /** A beat card, inline or in the stack popup. */
  | { kind: 'stack'; slot: number; beat: number; card?: PlannerCard | null }
  /** A starter card or a card from the drawer. */
  | { kind: 'fav'; card: PlannerCard }
  /** A card from the search results. */
  | { kind: 'search'; card: PlannerCard }
  /** A sticky note from the notes panel. */
  | { kind: 'note'; text: string }
  /** "Marker" from the starter bar. */
  | { kind: 'new-marker' }
  /** An existing story marker. */
  | { kind: 'marker'; markerId: string };

export type BeatSide = 'before' | 'after';

/** Where a drag is dropped. */
export type DropTarget =
  /** A card or a cell. */
  | { kind: 'slot'; slot: number }
  /** The gap before slot `before` (the slot count for the gap after the last card). */
  | { kind: 'gap'; before: number }
  /** One half of a beat card: the dragged beat goes before or after it. */
  | { kind: 'beat'; slot: number; beat: number; side: BeatSide }
  /** A marker drop zone. */
  | ({ kind: 'marker-zone' } & MarkerPlace);

/** Which rule a drop applied; "none" when it changed nothing. */
export type DropRule =
  | 'none'
  | 'merge'
  | 'swap'
  | 'swap-orphan'
  | 'move'
  | 'beat-to-scene'
  | 'beat-into-stack'
  | 'place'
  | 'append-beat'
  | 'insert'
  | 'beat-to-new-scene'
  | 'marker';

export interface DropResult<R extends SlotReferenceRecords> {
  state: StackModeState<R>;
  rule: DropRule;
  /** Whether the drop changed the board or the records (an undo snapshot is worth keeping). */
  changed: boolean;
  /** A dropped card the page must make sure its card cache holds. */
  cardToCache: PlannerCard | null;
  /** The slot where the dropped card ended, when there is one to scroll to. */
  slot: number | null;
}

export interface DropOptions {
  context?: StackContext;
  /** Leave the empty-cell rule for `afterDrag`, when the drag has not ended yet. */
  dragInProgress?: boolean;
}

type Source<K extends DragSource['kind']> = Extract<DragSource, { kind: K }>;

function inRange(board: PlannerBoard, slot: number): boolean {
  return Number.isInteger(slot) && slot >= 0 && slot < board.slotIds.length;
}

/** Whether the gap before `before` does nothing for this drag: the two gaps beside a dragged slot. */
export function isInertGap(source: DragSource, before: number): boolean {
  if (source.kind !== 'slot' && source.kind !== 'empty-slot') return false;
  return before === source.slot || before === source.slot + 1;
}

/** Whether gaps are shown at all while this source is dragged. */
export function showsGaps(source: DragSource): boolean {
  return source.kind !== 'note' && source.kind !== 'new-marker' && source.kind !== 'marker';
}

/** The half of a beat card under the pointer, along the axis the beats are laid out on. */
export function beatSide(pointer: number, start: number, size: number): BeatSide {
  return pointer < start + size / 2 ? 'before' : 'after';
}

/** The place a marker drop zone stands for: before a card, or after a lane's last card. */
export function laneEndMarkerPlace(board: PlannerBoard, groupIndex: number): MarkerPlace | null {
  const group = trackGroups(board)[groupIndex];
  return group ? { position: group.end, stackPos: null } : null;
}

interface Outcome<R extends SlotReferenceRecords> {
  next: BoardState<R>;
  relocate: CardRelocation;
  rule: DropRule;
  slot: number | null;
  collapseOrphans?: boolean;
}

function itemOf(source: Source<'fav' | 'search' | 'note'>): PlacedItem {
  return source.kind === 'note'
    ? noteItem(source.text)
    : { cardId: source.card.id, card: source.card };
}

/** What a scene card becomes as a beat: its fields, and its synopsis and prose as the beat's text. */
function sceneAsBeat(board: PlannerBoard, slot: number): BeatValues {
  const mode = slotValue(board, 'slotModes', slot);
  return {
    stackTitles: slotValue(board, 'titles', slot),
    stackStatuses: slotValue(board, 'statuses', slot),
    stackChars: slotValue(board, 'sceneChars', slot),
    stackColors: slotValue(board, 'sceneColors', slot),
    stackPovChars: slotValue(board, 'slotPovChars', slot),
    stackPhotos: slotValue(board, 'slotPhotos', slot),
    stackLocations: slotValue(board, 'slotLocations', slot),
    stackDateValues: slotValue(board, 'slotDateValues', slot),
    // A beat has one text: the synopsis comes first and the scene's prose follows, so no
    // writing is lost when a scene joins another stack.
    stackNotes: joinCardText(
      slotValue(board, 'slotSynopses', slot),
      slotValue(board, 'notes', slot),
    ),
    stackWordCounts: slotValue(board, 'slotWordCounts', slot),
    stackModes: mode === 'research' ? 'research' : null,
  };
}

/** What a beat card becomes as a scene card: its fields, its text as the synopsis, no prose. */
function beatAsScene(board: PlannerBoard, slot: number, beat: number): SlotValues {
  const value = (field: Parameters<typeof beatValue>[1]): unknown =>
    beatValue(board, field, slot, beat);
  const cardId = board.slotStacks?.[slot]?.[beat] ?? null;
  return {
    slotIds: cardId,
    titles: value('stackTitles'),
    statuses: value('stackStatuses'),
    sceneChars: value('stackChars'),
    sceneColors: value('stackColors'),
    slotPovChars: value('stackPovChars'),
    slotPhotos: value('stackPhotos'),
    slotLocations: value('stackLocations'),
    slotDateValues: value('stackDateValues'),
    slotWordCounts: value('stackWordCounts'),
    slotSynopses: value('stackNotes'),
    notes: null,
  };
}

/** A scene dropped on a scene: it and then its beats join t's stack; the source is emptied or removed. */
function merge<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  s: number,
  t: number,
): Outcome<R> {
  const { board } = state;
  const length = beatCount(board, t);
  const beats = beatCount(board, s);
  let next = insertBeat(state, t, length, board.slotIds[s] as CardId);
  next = { ...next, board: setBeatValues(next.board, t, length, sceneAsBeat(board, s)) };
  next = {
    ...next,
    records: anchorSceneRecordsOnBeat(next.records, board.id, s, { slot: t, beat: length }),
  };
  for (let k = 0; k < beats; k += 1) {
    next = moveBeat(next, { slot: s, beat: 0 }, { slot: t, beat: length + 1 + k });
  }
  const orphans = orphanGroup(board);
  const inOrphans = orphans !== null && s >= orphans.start && s < orphans.end;
  if (inOrphans && orphans.end - orphans.start > 1) {
    return {
      next: removeSlot(next, s),
      relocate: slotRemoved(s),
      rule: 'merge',
      slot: t > s ? t - 1 : t,
    };
  }
  return {
    next: { ...next, board: setSlotValues(next.board, s, emptySlotValues()) },
    relocate: unmoved,
    rule: 'merge',
    slot: t,
  };
}

/**
 * A beat becomes the scene card of empty slot t. References to the beat now name the scene; the
 * beat then leaves its stack.
 */
function beatToScene<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  s: number,
  j: number,
  t: number,
): BoardState<R> {
  const values = beatAsScene(state.board, s, j);
  let next = withReferencesMoved(
    state,
    state.board,
    cardReaddressed({ slot: s, beat: j }, { slot: t, beat: null }),
  );
  next = { ...next, board: setSlotValues(next.board, t, values) };
  return removeBeat(next, s, j);
}

/** Slot or empty cell `a` dropped onto slot t: nothing, a merge, a swap or a move. */
function dropSlotOnSlot<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  source: Source<'slot' | 'empty-slot'>,
  t: number,
  context: StackContext | undefined,
): Outcome<R> | null {
  const a = source.slot;
  const { board } = state;
  if (a === t) return null;
  const sourceEmpty = isSlotEmpty(board, a, context);
  const targetEmpty = isSlotEmpty(board, t, context);
  if (source.kind === 'slot' && !sourceEmpty && !targetEmpty) return merge(state, a, t);
  if (targetEmpty && !startsTrack(board, a)) {
    return { next: swapSlots(state, a, t), relocate: slotsSwapped(a, t), rule: 'swap', slot: t };
  }
  const orphans = orphanGroup(board);
  if (targetEmpty && orphans !== null && orphans.start === a) {
    return {
      next: swapSlots(state, a, t),
      relocate: slotsSwapped(a, t),
      rule: 'swap-orphan',
      slot: t,
      collapseOrphans: true,
    };
  }
  return {
    next: moveSlotBetweenTracks(state, a, t),
    relocate: slotMoved(a, t),
    rule: 'move',
    slot: t,
  };
}

/** Where a beat lands in stack t: the pointer's side of a beat card, else the end of the stack. */
function beatInsertionIndex(board: PlannerBoard, target: DropTarget, t: number): number {
  if (target.kind === 'beat') return target.side === 'before' ? target.beat : target.beat + 1;
  return beatCount(board, t);
}

/** Beat j of slot s dropped onto slot t: a scene of its own on an empty cell, else a beat of t. */
function dropBeatOnSlot<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  source: Source<'stack'>,
  target: DropTarget,
  t: number,
  context: StackContext | undefined,
): Outcome<R> | null {
  const { slot: s, beat: j } = source;
  const { board } = state;
  if (j < 0 || j >= beatCount(board, s)) return null;
  if (isSlotEmpty(board, t, context)) {
    const relocate = thenRelocate(
      cardReaddressed({ slot: s, beat: j }, { slot: t, beat: null }),
      beatRemoved(s, j),
    );
    return { next: beatToScene(state, s, j, t), relocate, rule: 'beat-to-scene', slot: t };
  }
  const index = beatInsertionIndex(board, target, t);
  let to = index;
  if (s === t) {
    // Onto its own place or the place right after it: the beat stays where it is.
    if (index === j || index === j + 1) return null;
    to = index > j ? index - 1 : index;
  }
  return {
    next: moveBeat(state, { slot: s, beat: j }, { slot: t, beat: to }),
    relocate: beatMoved({ slot: s, beat: j }, { slot: t, beat: to }),
    rule: 'beat-into-stack',
    slot: t,
  };
}

/** A drawer, search or note card dropped onto slot t: it fills an empty cell or joins the stack. */
function dropItemOnSlot<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  source: Source<'fav' | 'search' | 'note'>,
  t: number,
  context: StackContext | undefined,
): Outcome<R> {
  const item = itemOf(source);
  if (isSlotEmpty(state.board, t, context)) {
    const board = placeOnEmptySlot(state.board, t, item);
    return { next: { ...state, board }, relocate: unmoved, rule: 'place', slot: t };
  }
  // On an occupied card the item joins its stack as a beat; a note keeps its text as the title.
  const length = beatCount(state.board, t);
  let next = insertBeat(state, t, length, item.cardId);
  if (item.title)
    next = { ...next, board: setBeatValues(next.board, t, length, { stackTitles: item.title }) };
  return { next, relocate: beatInserted(t, length), rule: 'append-beat', slot: t };
}

/** Drops into the gap before slot e: a new slot there, or the dragged slot swapped or moved next to it. */
function dropInGap<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  source: DragSource,
  e: number,
  context: StackContext | undefined,
): Outcome<R> | null {
  const { board } = state;
  const count = board.slotIds.length;
  if (!Number.isInteger(e) || e < 0 || e > count) return null;
  switch (source.kind) {
    case 'fav':
    case 'search':
    case 'note': {
      const item = itemOf(source);
      const inserted = insertSlot(state, e, { cardId: item.cardId, joins: 'following' });
      const values = placedCardValues(inserted.board, e, item.cardId, item.card, item.title);
      return {
        next: { ...inserted, board: setSlotValues(inserted.board, e, values) },
        relocate: slotInserted(e),
        rule: 'insert',
        slot: e,
      };
    }
    case 'stack': {
      const { slot: s, beat: j } = source;
      if (!inRange(board, s) || j < 0 || j >= beatCount(board, s)) return null;
      const inserted = insertSlot(state, e, { joins: 'following' });
      const from = s >= e ? s + 1 : s;
      const relocate = thenRelocate(
        slotInserted(e),
        thenRelocate(
          cardReaddressed({ slot: from, beat: j }, { slot: e, beat: null }),
          beatRemoved(from, j),
        ),
      );
      return {
        next: beatToScene(inserted, from, j, e),
        relocate,
        rule: 'beat-to-new-scene',
        slot: e,
      };
    }
    case 'slot':
    case 'empty-slot': {
      const a = source.slot;
      if (!inRange(board, a) || isInertGap(source, e)) return null;
      const n = a < e ? e - 1 : e;
      if (isSlotEmpty(board, n, context) && !startsTrack(board, a)) {
        return {
          next: swapSlots(state, a, n),
          relocate: slotsSwapped(a, n),
          rule: 'swap',
          slot: n,
        };
      }
      return {
        next: moveSlotBetweenTracks(state, a, n),
        relocate: slotMoved(a, n),
        rule: 'move',
        slot: n,
      };
    }
    default:
      return null;
  }
}

function dropMarker<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  source: DragSource,
  place: MarkerPlace,
  context: StackContext | undefined,
): StackModeState<R> | null {
  if (source.kind === 'marker') return moveMarker(state, source.markerId, place);
  if (source.kind === 'new-marker') {
    return addMarker(state, place, context ?? { now: () => Date.now() }).state;
  }
  return null;
}

function unchanged<R extends SlotReferenceRecords>(state: StackModeState<R>): DropResult<R> {
  return { state, rule: 'none', changed: false, cardToCache: null, slot: null };
}

/**
 * Resolve a drop: the new state, after the model's operations, with the empty-cell rule applied
 * unless the drag is still in progress. The caller takes the undo snapshot when `changed`.
 */
export function resolveDrop<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  source: DragSource,
  target: DropTarget,
  options: DropOptions = {},
): DropResult<R> {
  const { context } = options;
  const { board } = state;
  if (
    (source.kind === 'slot' || source.kind === 'empty-slot' || source.kind === 'stack') &&
    !inRange(board, source.slot)
  ) {
    return unchanged(state);
  }
  const cardToCache = source.kind === 'fav' || source.kind === 'search' ? source.card : null;

  if (target.kind === 'marker-zone') {
    const next = dropMarker(
      state,
      source,
      { position: target.position, stackPos: target.stackPos },
      context,
    );
    if (!next || next === state) return unchanged(state);
    return { state: next, rule: 'marker', changed: true, cardToCache: null, slot: null };
  }

  let outcome: Outcome<R> | null = null;
  if (target.kind === 'gap') {
    outcome = dropInGap(state, source, target.before, context);
  } else {
    const t = target.slot;
    if (!inRange(board, t)) return unchanged(state);
    switch (source.kind) {
      case 'slot':
      case 'empty-slot':
        outcome = dropSlotOnSlot(state, source, t, context);
        break;
      case 'stack':
        outcome = dropBeatOnSlot(state, source, target, t, context);
        break;
      case 'fav':
      case 'search':
      case 'note':
        outcome = dropItemOnSlot(state, source, t, context);
        break;
      default:
        outcome = null;
    }
  }
  if (!outcome || (outcome.next.board === board && outcome.next.records === state.records)) {
    return unchanged(state);
  }
  const view = outcome.collapseOrphans ? collapseOrphanLaneOf(state) : state.view;
  const settled = settle(state, outcome.next, outcome.relocate, {
    context,
    dragInProgress: options.dragInProgress,
    view,
  });
  // The landing slot, moved on by any cells the empty-cell rule added before it.
  const cells = options.dragInProgress
    ? unmoved
    : emptyCellRelocation(outcome.next.board, emptyTest(context));
  const slot = outcome.slot === null ? null : (cells(outcome.slot, null)?.slot ?? outcome.slot);
  return { state: settled, rule: outcome.rule, changed: true, cardToCache, slot };
}

function collapseOrphanLaneOf(state: StackModeState) {
  const orphans = orphanGroup(state.board);
  return orphans ? collapseLane(state.view, laneKey(orphans)) : state.view;
}
