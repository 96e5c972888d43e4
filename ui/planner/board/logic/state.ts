// The state Stack Mode works on: the shown board, the records that point into it, and the view.
import type {
  BoardState,
  CardId,
  CardRelocation,
  PlannerBoard,
  RandomBytes,
  SlotReferenceRecords,
  TrackGroup,
} from '../../model';
import {
  CHAPTER_HEADER_ID,
  ORPHAN_TRACK_TITLE,
  ensureEmptyCells,
  hasTracks,
  slotInserted,
  trackGroups,
} from '../../model';

/** What the page shows about the board; none of it is saved. */
export interface StackView {
  /** Index into the board's track groups, or null. */
  activeTrack: number | null;
  /** Track-start slots whose lanes are hidden; -1 stands for the stretch before the first track. */
  collapsedTracks: readonly number[];
  /** Slots whose beat cards are shown inline. */
  expandedStacks: readonly number[];
  lastTappedStack: number | null;
}

export interface StackModeState<
  R extends SlotReferenceRecords = SlotReferenceRecords,
> extends BoardState<R> {
  view: StackView;
}

/** What the operations need from outside: a clock, a random source, what counts as empty. */
export interface StackContext {
  now: () => number;
  /** Random bytes for record ids; the platform's crypto source when absent. */
  random?: RandomBytes;
  /**
   * Whether a stored scene id shows as an empty cell. A chapter header has no card record and
   * reads as empty; the page also passes ids its card cache cannot resolve.
   */
  isEmpty?: (cardId: CardId | null) => boolean;
}

export const PRE_TRACK_LANE = -1;

export function defaultIsEmpty(cardId: CardId | null | undefined): boolean {
  return cardId === null || cardId === undefined || cardId === CHAPTER_HEADER_ID;
}

export function emptyTest(context?: StackContext): (cardId: CardId | null) => boolean {
  return context?.isEmpty ?? defaultIsEmpty;
}

export function isSlotEmpty(board: PlannerBoard, slot: number, context?: StackContext): boolean {
  return emptyTest(context)(board.slotIds[slot] ?? null);
}

export function emptyView(activeTrack: number | null = null): StackView {
  return { activeTrack, collapsedTracks: [], expandedStacks: [], lastTappedStack: null };
}

/** The group holding `slot`, as an index into `groups`; -1 when the slot is out of range. */
export function groupIndexOf(groups: readonly TrackGroup[], slot: number): number {
  return groups.findIndex((group) => slot >= group.start && slot < group.end);
}

export function orphanGroup(board: PlannerBoard): TrackGroup | null {
  return trackGroups(board).find((group) => group.title === ORPHAN_TRACK_TITLE) ?? null;
}

/** The key a lane has in the collapsed set: its start, or -1 for the untitled first stretch. */
export function laneKey(group: TrackGroup): number {
  return group.title === null ? PRE_TRACK_LANE : group.start;
}

export function startsTrack(board: PlannerBoard, slot: number): boolean {
  return typeof board.chapterTitles?.[slot] === 'string';
}

/** Cards that were at (slot, beat) before `first` and then `second` ran. */
export function thenRelocate(first: CardRelocation, second: CardRelocation): CardRelocation {
  return (slot, beat) => {
    const moved = first(slot, beat);
    return moved && second(moved.slot, moved.beat);
  };
}

export const unmoved: CardRelocation = (slot, beat) => ({ slot, beat });

function withoutDuplicates(values: readonly number[]): number[] {
  return [...new Set(values)].sort((a, b) => a - b);
}

/**
 * Lanes keep their view state through a change: titled lanes are matched in order when their
 * number is unchanged, else by title, so a collapsed or active lane stays so however its start
 * moves.
 */
function laneMatcher(before: PlannerBoard, after: PlannerBoard): (index: number) => number | null {
  const oldGroups = trackGroups(before);
  const newGroups = trackGroups(after);
  const oldTitled = oldGroups.filter((group) => group.title !== null);
  const newTitled = newGroups.filter((group) => group.title !== null);
  const sameCount = oldTitled.length === newTitled.length;
  const used = new Set<TrackGroup>();
  const matches = oldGroups.map((group): number | null => {
    if (group.title === null) {
      const untitled = newGroups.findIndex((candidate) => candidate.title === null);
      return untitled < 0 ? null : untitled;
    }
    const ordinal = oldTitled.indexOf(group);
    const match = sameCount
      ? newTitled[ordinal]
      : newTitled.find((candidate) => candidate.title === group.title && !used.has(candidate));
    if (!match) return null;
    used.add(match);
    return newGroups.indexOf(match);
  });
  return (index) => matches[index] ?? null;
}

/** The view after the board changed from `before`; `relocate` says where slots went. */
export function carryView(
  view: StackView,
  before: PlannerBoard,
  after: PlannerBoard,
  relocate: CardRelocation,
): StackView {
  if (before === after) return view;
  const match = laneMatcher(before, after);
  const oldGroups = trackGroups(before);
  const newGroups = trackGroups(after);
  const collapsed: number[] = [];
  for (const key of view.collapsedTracks) {
    const index =
      key === PRE_TRACK_LANE
        ? oldGroups.findIndex((group) => group.title === null)
        : oldGroups.findIndex((group) => group.start === key && group.title !== null);
    const matched = index < 0 ? null : match(index);
    if (matched !== null) collapsed.push(laneKey(newGroups[matched]));
  }
  const slotOf = (slot: number): number | null => {
    const moved = relocate(slot, null);
    return moved && moved.beat === null && moved.slot < after.slotIds.length ? moved.slot : null;
  };
  const expanded: number[] = [];
  for (const slot of view.expandedStacks) {
    const moved = slotOf(slot);
    if (moved !== null && Array.isArray(after.slotStacks?.[moved])) expanded.push(moved);
  }
  const active = view.activeTrack === null ? null : match(view.activeTrack);
  return {
    activeTrack: active,
    collapsedTracks: withoutDuplicates(collapsed),
    expandedStacks: withoutDuplicates(expanded),
    lastTappedStack: view.lastTappedStack === null ? null : slotOf(view.lastTappedStack),
  };
}

/** Where the empty-cell rule will add cells: one relocation per lane that has no empty cell. */
export function emptyCellRelocation(
  board: PlannerBoard,
  isEmpty: (id: CardId | null) => boolean,
): CardRelocation {
  if (!hasTracks(board)) return unmoved;
  let relocate = unmoved;
  const groups = trackGroups(board);
  for (let g = groups.length - 1; g >= 0; g -= 1) {
    const { start, end } = groups[g];
    let hasEmpty = false;
    for (let slot = start; slot < end && !hasEmpty; slot += 1) {
      hasEmpty = isEmpty(board.slotIds[slot] ?? null);
    }
    if (!hasEmpty) relocate = thenRelocate(relocate, slotInserted(end));
  }
  return relocate;
}

/**
 * Finish a change: apply the empty-cell rule (not while a drag is in progress, so cells do not
 * jump under the pointer) and carry the view over from `before`.
 */
export function settle<R extends SlotReferenceRecords>(
  before: StackModeState<R>,
  changed: BoardState<R>,
  relocate: CardRelocation,
  options: { context?: StackContext; dragInProgress?: boolean; view?: StackView } = {},
): StackModeState<R> {
  const view = options.view ?? before.view;
  if (changed.board === before.board && changed.records === before.records) {
    return view === before.view ? before : { ...before, view };
  }
  let result: BoardState<R> = changed;
  let total = relocate;
  if (!options.dragInProgress) {
    const isEmpty = emptyTest(options.context);
    const cells = emptyCellRelocation(changed.board, isEmpty);
    result = ensureEmptyCells(changed, isEmpty);
    total = thenRelocate(relocate, cells);
  }
  return {
    board: result.board,
    records: result.records,
    view: carryView(view, before.board, result.board, total),
  };
}

/** Apply the empty-cell rule once a drag has ended, keeping the view with its lanes. */
export function afterDrag<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  context?: StackContext,
): StackModeState<R> {
  const isEmpty = emptyTest(context);
  const result = ensureEmptyCells(state, isEmpty);
  if (result === state || result.board === state.board) return state;
  return {
    ...result,
    view: carryView(
      state.view,
      state.board,
      result.board,
      emptyCellRelocation(state.board, isEmpty),
    ),
  };
}
