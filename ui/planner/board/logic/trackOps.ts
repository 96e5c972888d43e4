// Track operations: add, rename, remove, collapse and activate lanes, and add cells at a lane's end.
import type { CardId, SlotReferenceRecords } from '../../model';
import {
  BLANK_SCENE_CARD_ID,
  ORPHAN_TRACK_TITLE,
  appendTrack,
  insertSlot,
  slotInserted,
  trackGroups,
} from '../../model';
import type { StackContext, StackModeState, StackView } from './state';
import { groupIndexOf, settle, unmoved } from './state';
import { setSlotValues } from './values';

/** What an emptied track name becomes. */
export const UNNAMED_TRACK_TITLE = 'New Track';

/** Append a track (the model's rule) and make it the active track. */
export function addTrack<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  context?: StackContext,
): StackModeState<R> {
  const { state: next, start } = appendTrack(state);
  const settled = settle(state, next, unmoved, { context });
  const active = groupIndexOf(trackGroups(settled.board), start);
  return { ...settled, view: { ...settled.view, activeTrack: active } };
}

/** Rename the track starting at `start`; an emptied name becomes "New Track". */
export function renameTrack<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  start: number,
  title: string,
): StackModeState<R> {
  const current = state.board.chapterTitles?.[start];
  if (typeof current !== 'string' || current === ORPHAN_TRACK_TITLE) return state;
  const trimmed = title.trim();
  const name = trimmed === '' ? UNNAMED_TRACK_TITLE : trimmed;
  if (name === current) return state;
  return { ...state, board: setSlotValues(state.board, start, { chapterTitles: name }) };
}

/** Remove the track starting at `start` (after the page's confirmation): its cells join the lane before. */
export function removeTrack<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  start: number,
): StackModeState<R> {
  if (typeof state.board.chapterTitles?.[start] !== 'string') return state;
  const groups = trackGroups(state.board);
  const removed = groupIndexOf(groups, start);
  const board = setSlotValues(state.board, start, { chapterTitles: null });
  const settled = settle(state, { board, records: state.records }, unmoved);
  const view = settled.view;
  const collapsedTracks = view.collapsedTracks.filter((key) => key !== start);
  // The removed lane's cells now belong to the lane before it; that lane stays (or becomes) active.
  const activeTrack =
    state.view.activeTrack === removed ? groupIndexOf(trackGroups(board), start) : view.activeTrack;
  return { ...settled, view: { ...view, collapsedTracks, activeTrack } };
}

function toggled(values: readonly number[], value: number): number[] {
  return values.includes(value)
    ? values.filter((item) => item !== value)
    : [...values, value].sort((a, b) => a - b);
}

/** Collapse or expand the lane with the given key (its start, or -1 for the first stretch). */
export function toggleTrackCollapsed<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  key: number,
): StackModeState<R> {
  const view: StackView = {
    ...state.view,
    collapsedTracks: toggled(state.view.collapsedTracks, key),
  };
  return { ...state, view };
}

export function collapseLane(view: StackView, key: number): StackView {
  return view.collapsedTracks.includes(key)
    ? view
    : { ...view, collapsedTracks: [...view.collapsedTracks, key].sort((a, b) => a - b) };
}

/** Make the group at `index` active (a click on its header). */
export function activateTrack<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  index: number | null,
): StackModeState<R> {
  const groups = trackGroups(state.board);
  const active = index !== null && index >= 0 && index < groups.length ? index : null;
  return active === state.view.activeTrack
    ? state
    : { ...state, view: { ...state.view, activeTrack: active } };
}

/** A click on a card: its lane becomes active and it is the last tapped stack. */
export function tapCard<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  slot: number,
): StackModeState<R> {
  const index = groupIndexOf(trackGroups(state.board), slot);
  if (index < 0) return state;
  return { ...state, view: { ...state.view, activeTrack: index, lastTappedStack: slot } };
}

/**
 * "Add Blank Scene Card" / "Add Empty Cell" at the end of a lane: a cell after the lane's last
 * slot that stays in that lane. A titled track (other than the orphan lane) becomes active.
 */
export function addCellAtLaneEnd<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  groupIndex: number,
  kind: 'blank' | 'empty',
  context?: StackContext,
): StackModeState<R> {
  const group = trackGroups(state.board)[groupIndex];
  if (!group) return state;
  const cardId: CardId | null = kind === 'blank' ? BLANK_SCENE_CARD_ID : null;
  const next = insertSlot(state, group.end, { cardId, joins: 'preceding' });
  const settled = settle(state, next, slotInserted(group.end), { context });
  if (group.title === null || group.title === ORPHAN_TRACK_TITLE) return settled;
  return { ...settled, view: { ...settled.view, activeTrack: groupIndex } };
}
