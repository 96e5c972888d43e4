// Stack and slot operations: clear a slot, delete a cell, duplicate a stack, expand and collapse.
import type { PlantPayoff, SlotReferenceRecords, StoryQuestion } from '../../model';
import {
  ORPHAN_TRACK_TITLE,
  beatCount,
  insertSlot,
  removeBeat,
  removeSlot,
  slotCleared,
  slotInserted,
  slotRemoved,
  trackGroups,
  withReferencesMoved,
} from '../../model';
import type { StackContext, StackModeState, StackView } from './state';
import { groupIndexOf, isSlotEmpty, laneKey, orphanGroup, settle } from './state';
import { collapseLane } from './trackOps';
import { emptySlotValues, setBeatValues, setSlotValues, slotValue } from './values';

function boardOf(record: { plannerIds?: unknown }, boardId: string): boolean {
  const ids = record.plannerIds;
  return !Array.isArray(ids) || ids.length === 0 || ids.includes(boardId);
}

/** The view with the orphan lane collapsed when it no longer holds any card. */
function collapseEmptyOrphanLane(
  state: StackModeState,
  view: StackView,
  context?: StackContext,
): StackView {
  const orphans = orphanGroup(state.board);
  if (!orphans) return view;
  for (let slot = orphans.start; slot < orphans.end; slot += 1) {
    if (!isSlotEmpty(state.board, slot, context)) return view;
  }
  return collapseLane(view, laneKey(orphans));
}

/**
 * "Delete from track": the slot's card, its values and its stack go; the cell and its track
 * title stay. Everything that pointed at the card or its beats lets go of it: story questions,
 * plants and knowledge items, character and location links, and the chapter orders.
 */
export function clearSlot<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  slot: number,
  context?: StackContext,
): StackModeState<R> {
  if (slot < 0 || slot >= state.board.slotIds.length) return state;
  let next = { board: state.board, records: state.records };
  for (let beat = beatCount(state.board, slot) - 1; beat >= 0; beat -= 1) {
    next = removeBeat(next, slot, beat);
  }
  const board = setSlotValues(next.board, slot, emptySlotValues());
  next = withReferencesMoved(next, board, slotCleared(slot));
  const settled = settle(state, next, slotCleared(slot), { context });
  const orphans = orphanGroup(state.board);
  if (!orphans || slot < orphans.start || slot >= orphans.end) return settled;
  return { ...settled, view: collapseEmptyOrphanLane(settled, settled.view, context) };
}

/**
 * Delete an empty cell. The only cell of the orphan lane is kept and the lane collapsed instead;
 * the only cell of any other lane is kept. A track title on the cell passes to the next cell.
 */
export function deleteCell<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  slot: number,
  context?: StackContext,
): StackModeState<R> {
  if (slot < 0 || slot >= state.board.slotIds.length || !isSlotEmpty(state.board, slot, context)) {
    return state;
  }
  const groups = trackGroups(state.board);
  const group = groups[groupIndexOf(groups, slot)];
  if (group && group.end - group.start === 1) {
    if (group.title !== ORPHAN_TRACK_TITLE) return state;
    return { ...state, view: collapseLane(state.view, laneKey(group)) };
  }
  return settle(state, removeSlot(state, slot), slotRemoved(slot), { context });
}

/** The title a duplicate gets. */
export function copyTitle(title: unknown): string | null {
  return typeof title === 'string' && title !== '' ? `${title} (copy)` : null;
}

/** Per-slot fields a duplicate copies; every other field of the copy starts empty. */
const COPIED_SLOT_FIELDS = [
  'notes',
  'sceneColors',
  'scenePurposes',
  'sceneChars',
  'slotPovChars',
  'slotLocations',
  'slotSynopses',
  'slotModes',
  'slotActTags',
  // The override belongs to the card, which the copy shares; without it the copy would show
  // another Speed, Weight or Tension than its original.
  'slotSwt',
] as const;

/** Per-beat fields a duplicate copies along with the beat cards themselves. */
const COPIED_BEAT_FIELDS = [
  'stackTitles',
  'stackNotes',
  'stackChars',
  'stackColors',
  'stackLocations',
  'stackActTags',
] as const;

function withStage(list: readonly number[], slot: number): number[] {
  return list.includes(slot) ? list.slice() : [...list, slot];
}

/**
 * "Duplicate stack": a copy inserted right after the original, in the same track. Act markers at
 * or after the copy move up by one; story questions staged at the original are also staged at
 * the copy, and plants planted, paid off or appearing at the original also appear at it.
 */
export function duplicateStack<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  slot: number,
  context?: StackContext,
): StackModeState<R> {
  const { board } = state;
  if (slot < 0 || slot >= board.slotIds.length) return state;
  const copy = slot + 1;
  const inserted = insertSlot(state, copy, {
    cardId: board.slotIds[slot] ?? null,
    joins: 'preceding',
  });
  const values: Record<string, unknown> = { titles: copyTitle(slotValue(board, 'titles', slot)) };
  for (const field of COPIED_SLOT_FIELDS) values[field] = slotValue(board, field, slot);
  let next = setSlotValues(inserted.board, copy, values);
  const stack = board.slotStacks?.[slot];
  if (Array.isArray(stack) && stack.length > 0) {
    next = {
      ...next,
      slotStacks: setAt(next.slotStacks, copy, stack.slice(), next.slotIds.length),
    };
    for (let beat = 0; beat < stack.length; beat += 1) {
      const beatValues: Record<string, unknown> = {};
      for (const field of COPIED_BEAT_FIELDS) {
        const own = board[field]?.[slot];
        beatValues[field] = Array.isArray(own) ? (own[beat] ?? null) : null;
      }
      next = setBeatValues(next, copy, beat, beatValues);
    }
  }
  if (Array.isArray(next.actMarkers)) {
    next = {
      ...next,
      actMarkers: next.actMarkers.map((marker) => (marker >= copy ? marker + 1 : marker)),
    };
  }
  const records = inserted.records;
  const storyQuestions = records.storyQuestions.map((question): StoryQuestion =>
    boardOf(question, board.id) && question.stages.includes(slot)
      ? { ...question, stages: withStage(question.stages, copy) }
      : question,
  );
  const plantPayoffs = records.plantPayoffs.map((plant): PlantPayoff =>
    boardOf(plant, board.id) &&
    (plant.plantedAt === slot || plant.payoffAt === slot || plant.appearances.includes(slot))
      ? { ...plant, appearances: withStage(plant.appearances, copy) }
      : plant,
  );
  return settle(
    state,
    { board: next, records: { ...records, storyQuestions, plantPayoffs } },
    slotInserted(copy),
    { context },
  );
}

function setAt<T>(
  values: readonly T[] | null | undefined,
  index: number,
  value: T,
  length: number,
): T[] {
  const out: T[] = values ? values.slice() : [];
  while (out.length < length) out.push(null as T);
  out[index] = value;
  return out;
}

/** Show or hide a stack's beats inline; a slot without beats is never expanded. */
export function toggleStackExpanded<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  slot: number,
): StackModeState<R> {
  const expanded = state.view.expandedStacks;
  if (expanded.includes(slot)) {
    return {
      ...state,
      view: { ...state.view, expandedStacks: expanded.filter((s) => s !== slot) },
    };
  }
  if (beatCount(state.board, slot) === 0) return state;
  return {
    ...state,
    view: { ...state.view, expandedStacks: [...expanded, slot].sort((a, b) => a - b) },
  };
}

export function expandAllStacks<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
): StackModeState<R> {
  const expandedStacks: number[] = [];
  state.board.slotIds.forEach((_, slot) => {
    if (beatCount(state.board, slot) > 0) expandedStacks.push(slot);
  });
  return { ...state, view: { ...state.view, expandedStacks } };
}

export function collapseAllStacks<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
): StackModeState<R> {
  return { ...state, view: { ...state.view, expandedStacks: [] } };
}
