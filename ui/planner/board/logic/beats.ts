// Beats in a stack: insert a blank beat (tagged with its track's chapter), remove, exclude, add back.
import type { ChapterBeatRef, PlannerBoard, SlotReferenceRecords } from '../../model';
import {
  BLANK_SCENE_CARD_ID,
  CHAPTER_PALETTE,
  beatCount,
  beatInserted,
  beatRemoved,
  insertBeat,
  removeBeat,
} from '../../model';
import type { StackModeState } from './state';
import { settle } from './state';
import { beatValue, setBeatValues, withOwnKey } from './values';

/** The title of the nearest track starting at or before `slot`; null before the first track. */
export function trackTitleAt(board: PlannerBoard, slot: number): string | null {
  const titles = board.chapterTitles ?? [];
  for (let i = Math.min(slot, titles.length - 1); i >= 0; i -= 1) {
    const title = titles[i];
    if (typeof title === 'string') return title;
  }
  return null;
}

/** Slots tagged with chapter `name` (the slot's own tag), in slot order. */
function chapterScenes(board: PlannerBoard, name: string): number[] {
  const slots: number[] = [];
  (board.slotChapterTags ?? []).forEach((tag, slot) => {
    if (tag === name) slots.push(slot);
  });
  return slots;
}

/**
 * A card at `slot` got chapter `name`: a name not yet listed joins the chapter list before the
 * first chapter that has no scene or whose first scene lies after the slot, and gets the first
 * chapter colour no other chapter uses.
 */
export function withChapterListed(board: PlannerBoard, name: string, slot: number): PlannerBoard {
  const order = board.chapterOrder ?? [];
  if (order.includes(name)) return board;
  const at = order.findIndex((chapter) => {
    const scenes = chapterScenes(board, chapter);
    return scenes.length === 0 || scenes[0] > slot;
  });
  const chapterOrder =
    at < 0 ? [...order, name] : [...order.slice(0, at), name, ...order.slice(at)];
  const colours = { ...(board.chapterColorMap ?? {}) };
  if (!Object.prototype.hasOwnProperty.call(colours, name)) {
    const used = new Set(Object.values(colours));
    const coloured = Object.keys(colours).length;
    const colour =
      CHAPTER_PALETTE.find((candidate) => !used.has(candidate)) ??
      CHAPTER_PALETTE[coloured % CHAPTER_PALETTE.length];
    return { ...board, chapterOrder, chapterColorMap: withOwnKey(colours, name, colour) };
  }
  return { ...board, chapterOrder, chapterColorMap: colours };
}

/**
 * The beat order of chapter `name` with beat `beat` of `slot` added: before the first entry of
 * the same slot at a later beat, else after the slot's last entry, else at the end.
 */
function withBeatOrdered(
  board: PlannerBoard,
  name: string,
  slot: number,
  beat: number,
): PlannerBoard {
  const orders = board.chapterBeatOrder ?? {};
  const list: ChapterBeatRef[] = Object.prototype.hasOwnProperty.call(orders, name)
    ? orders[name]
    : [];
  const entry: ChapterBeatRef = { slotIdx: slot, stackIdx: beat };
  let at = list.findIndex((ref) => ref.slotIdx === slot && ref.stackIdx > beat);
  if (at < 0) {
    let last = -1;
    list.forEach((ref, i) => {
      if (ref.slotIdx === slot) last = i;
    });
    at = last < 0 ? list.length : last + 1;
  }
  const next = [...list.slice(0, at), entry, ...list.slice(at)];
  return { ...board, chapterBeatOrder: withOwnKey(orders, name, next) };
}

/**
 * Insert a "Blank Scene Card" beat at `index` of `slot`'s stack ("Insert beat before/after"). Its
 * chapter is the nearest track's title, and it takes its place in that chapter's beat order.
 */
export function insertBeatCard<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  slot: number,
  index: number,
): StackModeState<R> {
  if (slot < 0 || slot >= state.board.slotIds.length) return state;
  const at = Math.max(0, Math.min(beatCount(state.board, slot), Math.floor(index)));
  const inserted = insertBeat(state, slot, at, BLANK_SCENE_CARD_ID);
  const chapter = trackTitleAt(inserted.board, slot);
  let board = inserted.board;
  if (chapter !== null) {
    board = setBeatValues(board, slot, at, { stackChapterTags: chapter });
    board = withBeatOrdered(board, chapter, slot, at);
    board = withChapterListed(board, chapter, slot);
  }
  return settle(state, { ...inserted, board }, beatInserted(slot, at));
}

/** Remove beat `beat` of `slot`; an emptied stack becomes null and is no longer expanded. */
export function removeBeatCard<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  slot: number,
  beat: number,
): StackModeState<R> {
  const next = removeBeat(state, slot, beat);
  if (next === state) return state;
  return settle(state, next, beatRemoved(slot, beat));
}

/**
 * "Exclude from Chapter View" (excluded = true) marks the beat "Not in Manuscript" and puts it in
 * research mode; "Add back" undoes both.
 */
export function setBeatExcluded<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  slot: number,
  beat: number,
  excluded: boolean,
): StackModeState<R> {
  if (beat < 0 || beat >= beatCount(state.board, slot)) return state;
  const current = beatValue(state.board, 'stackChapterExclude', slot, beat) === true;
  if (current === excluded) return state;
  const board = setBeatValues(state.board, slot, beat, {
    stackChapterExclude: excluded ? true : null,
    stackModes: excluded ? 'research' : 'writing',
  });
  return { ...state, board };
}
