// Placing cards: onto an empty cell, as a new slot, as a beat, by a click, and from the host menu.
import type { CardId, PlannerBoard, PlannerCard, SlotReferenceRecords, SlotSwt } from '../../model';
import { BLANK_SCENE_CARD_ID, beatCount, insertSlot, slotInserted, trackGroups } from '../../model';
import { insertBeatCard } from './beats';
import type { StackContext, StackModeState } from './state';
import { isSlotEmpty, settle, unmoved } from './state';
import type { SlotValues } from './values';
import { setSlotValues, slotValue } from './values';

/** The Speed, Weight and Tension a card brings to its slot; null when it has none. */
export function swtOf(card: PlannerCard | null | undefined): SlotSwt | null {
  if (!card) return null;
  const swt: SlotSwt = {};
  if (card.pacingDelta !== null) swt.s = card.pacingDelta;
  if (card.cognitiveLoad !== null) swt.w = card.cognitiveLoad;
  if (card.powerSuspense !== null) swt.t = card.powerSuspense;
  return Object.keys(swt).length > 0 ? swt : null;
}

function isBlankText(value: unknown): boolean {
  return typeof value !== 'string' || value.trim() === '';
}

/**
 * The values a card brings to an empty cell: the card itself, its Speed/Weight/Tension, a title
 * (a sticky note's text) when given, and the cell's guidance text as prose when it has none.
 */
export function placedCardValues(
  board: PlannerBoard,
  slot: number,
  cardId: CardId,
  card: PlannerCard | null | undefined,
  title?: string | null,
): SlotValues {
  const values: SlotValues = { slotIds: cardId, slotSwt: swtOf(card) };
  if (title !== undefined && title !== null) values.titles = title;
  const guidance = slotValue(board, 'beatDescs', slot);
  if (
    typeof guidance === 'string' &&
    guidance !== '' &&
    isBlankText(slotValue(board, 'notes', slot))
  ) {
    values.notes = guidance;
    values.beatDescs = null;
  }
  return values;
}

/** The card to store for a dragged or clicked item: a sticky note becomes a titled blank card. */
export interface PlacedItem {
  cardId: CardId;
  card?: PlannerCard | null;
  title?: string | null;
}

export function noteItem(text: string): PlacedItem {
  const title = text.trim();
  return { cardId: BLANK_SCENE_CARD_ID, title: title === '' ? null : title };
}

/** Put an item on empty cell `slot` (no references change: the cell held no card). */
export function placeOnEmptySlot(
  board: PlannerBoard,
  slot: number,
  item: PlacedItem,
): PlannerBoard {
  return setSlotValues(
    board,
    slot,
    placedCardValues(board, slot, item.cardId, item.card, item.title),
  );
}

/**
 * Where a clicked card goes: the first empty cell of the active track other than its first
 * cell, else the first empty cell of the board; null when a new slot has to be appended.
 */
export function clickTarget(state: StackModeState, context?: StackContext): number | null {
  const { board, view } = state;
  const group = view.activeTrack === null ? undefined : trackGroups(board)[view.activeTrack];
  if (group) {
    for (let slot = group.start + 1; slot < group.end; slot += 1) {
      if (isSlotEmpty(board, slot, context)) return slot;
    }
  }
  for (let slot = 0; slot < board.slotIds.length; slot += 1) {
    if (isSlotEmpty(board, slot, context)) return slot;
  }
  return null;
}

/** A card clicked in from the starter bar or the drawer; `slot` is where it landed. */
export function clickCardIn<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  item: PlacedItem,
  context?: StackContext,
): { state: StackModeState<R>; slot: number } {
  const target = clickTarget(state, context);
  if (target !== null) {
    const board = placeOnEmptySlot(state.board, target, item);
    return {
      state: settle(state, { board, records: state.records }, unmoved, { context }),
      slot: target,
    };
  }
  const at = state.board.slotIds.length;
  const inserted = insertSlot(state, at, { cardId: item.cardId, joins: 'preceding' });
  const board = setSlotValues(
    inserted.board,
    at,
    placedCardValues(inserted.board, at, item.cardId, item.card, item.title),
  );
  return { state: settle(state, { ...inserted, board }, slotInserted(at), { context }), slot: at };
}

/** Insert a new slot holding a "Blank Scene Card" at `index`, joining the lane before or after. */
function insertBlankScene<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  index: number,
  joins: 'preceding' | 'following',
  context?: StackContext,
): { state: StackModeState<R>; slot: number } {
  const next = insertSlot(state, index, { cardId: BLANK_SCENE_CARD_ID, joins });
  return { state: settle(state, next, slotInserted(index), { context }), slot: index };
}

/**
 * "Add beat before": a blank scene just before the hovered stack; with none, at the second
 * position of the active track; with no active track, at the end of the board.
 */
export function addSceneBefore<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  hovered: number | null,
  context?: StackContext,
): { state: StackModeState<R>; slot: number } {
  if (hovered !== null && hovered >= 0 && hovered < state.board.slotIds.length) {
    return insertBlankScene(state, hovered, 'following', context);
  }
  const group = activeGroup(state);
  if (group)
    return insertBlankScene(state, Math.min(group.start + 1, group.end), 'preceding', context);
  return insertBlankScene(state, state.board.slotIds.length, 'preceding', context);
}

/**
 * "Add beat after": a blank scene right after the hovered stack; with none, at the end of the
 * active track; with no active track, at the end of the board.
 */
export function addSceneAfter<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  hovered: number | null,
  context?: StackContext,
): { state: StackModeState<R>; slot: number } {
  if (hovered !== null && hovered >= 0 && hovered < state.board.slotIds.length) {
    return insertBlankScene(state, hovered + 1, 'preceding', context);
  }
  const group = activeGroup(state);
  if (group) return insertBlankScene(state, group.end, 'preceding', context);
  return insertBlankScene(state, state.board.slotIds.length, 'preceding', context);
}

/** "Add beat to stack": a blank beat at the end of the hovered stack, which is then expanded. */
export function addBeatToHoveredStack<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  hovered: number | null,
): StackModeState<R> {
  if (hovered === null || hovered < 0 || hovered >= state.board.slotIds.length) return state;
  const next = insertBeatCard(state, hovered, beatCount(state.board, hovered));
  const expanded = next.view.expandedStacks.includes(hovered)
    ? next.view.expandedStacks
    : [...next.view.expandedStacks, hovered].sort((a, b) => a - b);
  return { ...next, view: { ...next.view, expandedStacks: expanded } };
}

function activeGroup(state: StackModeState) {
  const { activeTrack } = state.view;
  if (activeTrack === null) return undefined;
  return trackGroups(state.board)[activeTrack];
}
