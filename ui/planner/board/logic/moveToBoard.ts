// Moving a stack to another board's "Orphan Scenes": the confirmation texts and the move itself.
import type {
  BeatArrayField,
  PlannerBoard,
  PlantPayoff,
  SlotArrayField,
  SlotReferenceRecords,
  StickyNote,
  StoryQuestion,
} from '../../model';
import {
  BLANK_SCENE_CARD_ID,
  ORPHAN_TRACK_TITLE,
  insertSlot,
  recordId,
  relocateRecords,
  slotInserted,
  trackGroups,
} from '../../model';
import { clearSlot } from './stackOps';
import type { StackContext, StackModeState } from './state';
import { setSlotValues, slotValue } from './values';

export const MOVE_MENU_TITLE = 'Move card to board';
export const MOVE_MENU_HINT = 'Card and stacks land in Orphan Scenes on the chosen board.';

/** The confirmation shown before a stack moves to another board. */
export interface MoveConfirmation {
  heading: string;
  statement: string;
  transfersHeading: string;
  transfers: string[];
  leftBehindHeading: string;
  leftBehind: string[];
  confirm: string;
  cancel: string;
}

function plural(count: number, one: string, many: string): string {
  return `${count} ${count === 1 ? one : many}`;
}

function referencesSlot(record: StoryQuestion | PlantPayoff, slot: number): boolean {
  const fields = record as Record<string, unknown>;
  const single = ['raisedAt', 'answeredAt', 'plantedAt', 'payoffAt'].some(
    (key) => fields[key] === slot,
  );
  const list = 'stages' in record ? record.stages : (record as PlantPayoff).appearances;
  return single || (Array.isArray(list) && list.includes(slot));
}

function onBoard(record: { plannerIds?: unknown }, boardId: string): boolean {
  const ids = record.plannerIds;
  return !Array.isArray(ids) || ids.length === 0 || ids.includes(boardId);
}

function trackersAt(state: StackModeState, slot: number) {
  const boardId = state.board.id;
  return {
    questions: state.records.storyQuestions.filter(
      (q) => onBoard(q, boardId) && referencesSlot(q, slot),
    ),
    plants: state.records.plantPayoffs.filter(
      (p) => onBoard(p, boardId) && referencesSlot(p, slot),
    ),
  };
}

function stickyNotesAt(board: PlannerBoard, slot: number): StickyNote[] {
  return (board.stickyNotes ?? []).filter((note) => note.slotIndex === slot);
}

/**
 * What the writer is told before the stack at `slot` moves to `target`. `cardName` names an
 * untitled card.
 */
export function moveConfirmation(
  state: StackModeState,
  slot: number,
  target: Pick<PlannerBoard, 'name'>,
  cardName = 'Untitled',
): MoveConfirmation {
  const { board } = state;
  const title = slotValue(board, 'titles', slot);
  const shownTitle = typeof title === 'string' && title !== '' ? title : cardName;
  const transfers = [
    'Card content, title, note, status, colour',
    'Characters, location, synopsis, word count',
  ];
  const beats = board.slotStacks?.[slot]?.length ?? 0;
  if (beats > 0) transfers.push(plural(beats, 'stacked card', 'stacked cards'));
  if (slotValue(board, 'slotPhotos', slot)) transfers.push('Scene photo');
  const date = slotValue(board, 'slotDateValues', slot);
  if (typeof date === 'string' && date !== '') transfers.push(`Timeline date “${date}”`);
  const { questions, plants } = trackersAt(state, slot);
  const copied = ' (copied with new slot index)';
  if (questions.length > 0)
    transfers.push(plural(questions.length, 'story question', 'story questions') + copied);
  if (plants.length > 0)
    transfers.push(plural(plants.length, 'plant/payoff', 'plants/payoffs') + copied);
  const notes = stickyNotesAt(board, slot).length;
  if (notes > 0)
    transfers.push(plural(notes, 'sticky note', 'sticky notes') + ' pinned to this beat');
  const leftBehind: string[] = [];
  const chapter = slotValue(board, 'slotChapterTags', slot);
  if (typeof chapter === 'string' && chapter !== '')
    leftBehind.push(`Chapter assignment “${chapter}”`);
  const act = slotValue(board, 'slotActTags', slot);
  if (typeof act === 'string' && act !== '') leftBehind.push(`Act zone tag “${act}”`);
  return {
    heading: `Move to “${target.name}”?`,
    statement: `“${shownTitle}” will be copied to the Orphan Scenes track on that board, then removed from here.`,
    transfersHeading: 'Everything that transfers:',
    transfers,
    leftBehindHeading: 'Left behind (board-specific):',
    leftBehind,
    confirm: 'Move card',
    cancel: 'Cancel',
  };
}

/** Per-slot values that travel with the card. */
const CARRIED_SLOT_FIELDS: readonly SlotArrayField[] = [
  'notes',
  'titles',
  'statuses',
  'sceneColors',
  'scenePurposes',
  'sceneChars',
  'slotLocations',
  'slotPovChars',
  'slotWordCounts',
  'slotPhotos',
  'slotSynopses',
  'slotModes',
  'slotDateValues',
];

/** Per-beat values that travel with the stack; chapter, act and exclusion stay board-specific. */
const CARRIED_BEAT_FIELDS: readonly BeatArrayField[] = [
  'slotStacks',
  'stackTitles',
  'stackNotes',
  'stackStatuses',
  'stackChars',
  'stackColors',
  'stackPhotos',
  'stackLocations',
  'stackModes',
  'stackWordCounts',
  'stackPovChars',
  'stackDateValues',
];

/** Where a moved card lands on `target`: the end of its orphan lane, or a new orphan lane at the end. */
export function orphanInsertionIndex(target: PlannerBoard): { index: number; newLane: boolean } {
  const groups = trackGroups(target);
  const orphan = groups.findIndex((group) => group.title === ORPHAN_TRACK_TITLE);
  if (orphan < 0) return { index: target.slotIds.length, newLane: true };
  const nextTitled = groups.slice(orphan + 1).find((group) => group.title !== null);
  return { index: nextTitled ? nextTitled.start : target.slotIds.length, newLane: false };
}

function copyId(prefix: string, context: StackContext, random = 6): string {
  return recordId(prefix, context.now(), random, context.random);
}

/** Records of the target board itself follow its slots; records about the shown board do not. */
function shiftTargetRecords<R extends SlotReferenceRecords>(
  records: R,
  targetId: string,
  index: number,
): R {
  const explicit = (record: { plannerIds?: unknown }): boolean =>
    Array.isArray(record.plannerIds) && record.plannerIds.includes(targetId);
  const questions = records.storyQuestions.filter(explicit);
  const plants = records.plantPayoffs.filter(explicit);
  if (questions.length === 0 && plants.length === 0) return records;
  const moved = relocateRecords(
    {
      storyQuestions: questions,
      plantPayoffs: plants,
      knowledgeItems: [],
      charProfiles: {},
      charFacts: {},
      charBackstory: {},
      locationProfiles: {},
    },
    targetId,
    slotInserted(index),
  );
  const swap = <T>(list: T[], before: T[], after: T[]): T[] =>
    list.map((item) => {
      const at = before.indexOf(item);
      return at < 0 ? item : after[at];
    });
  return {
    ...records,
    storyQuestions: swap(records.storyQuestions, questions, moved.storyQuestions),
    plantPayoffs: swap(records.plantPayoffs, plants, moved.plantPayoffs),
  };
}

export interface MoveToBoardResult<R extends SlotReferenceRecords> {
  /** The shown board with the slot cleared, and the records with their copies. */
  state: StackModeState<R>;
  /** The target board with the card in its orphan lane; the caller writes it and the registry. */
  target: PlannerBoard;
  /** The card's slot on the target board. */
  index: number;
}

/**
 * Move the stack at `slot` to `target`'s "Orphan Scenes": the card, its values and its stack
 * land there, with copies of its sticky notes, and the story questions and plants that named the
 * slot are replaced by copies that name the new slot on that board. The slot here is then
 * cleared. Knowledge items belong to the shown board only and stay.
 */
export function moveStackToBoard<R extends SlotReferenceRecords>(
  state: StackModeState<R>,
  slot: number,
  target: PlannerBoard,
  context: StackContext,
): MoveToBoardResult<R> | null {
  const { board } = state;
  if (target.id === board.id || slot < 0 || slot >= board.slotIds.length) return null;
  const { index, newLane } = orphanInsertionIndex(target);
  const emptyRecords: SlotReferenceRecords = {
    storyQuestions: [],
    plantPayoffs: [],
    knowledgeItems: [],
    charProfiles: {},
    charFacts: {},
    charBackstory: {},
    locationProfiles: {},
  };
  const cardId = board.slotIds[slot] ?? BLANK_SCENE_CARD_ID;
  let moved = insertSlot({ board: target, records: emptyRecords }, index, {
    cardId,
    joins: 'preceding',
  }).board;
  const values: Record<string, unknown> = {};
  for (const field of CARRIED_SLOT_FIELDS) values[field] = slotValue(board, field, slot);
  if (newLane) values.chapterTitles = ORPHAN_TRACK_TITLE;
  moved = setSlotValues(moved, index, values);
  const loose = moved as unknown as Record<string, unknown>;
  for (const field of CARRIED_BEAT_FIELDS) {
    const own = board[field]?.[slot];
    if (!Array.isArray(own)) continue;
    const stacks = Array.isArray(loose[field]) ? (loose[field] as unknown[]).slice() : [];
    while (stacks.length < moved.slotIds.length) stacks.push(null);
    stacks[index] = own.slice();
    loose[field] = stacks;
  }

  const notes = stickyNotesAt(board, slot).map((note) => ({
    ...note,
    id: copyId('pn-', context, 4),
    slotIndex: index,
  }));
  if (notes.length > 0) moved = { ...moved, stickyNotes: [...(moved.stickyNotes ?? []), ...notes] };

  const replaceSlot = (value: unknown): number | null => (value === slot ? index : null);
  const occurrences = (list: readonly number[]): number[] =>
    list.filter((s) => s === slot).map(() => index);
  let records = shiftTargetRecords(state.records, target.id, index);
  records = {
    ...records,
    storyQuestions: records.storyQuestions.map((question) =>
      onBoard(question, board.id) && referencesSlot(question, slot)
        ? {
            ...question,
            id: copyId('sq-', context),
            raisedAt: replaceSlot(question.raisedAt),
            answeredAt: replaceSlot(question.answeredAt),
            stages: occurrences(question.stages),
            plannerIds: [target.id],
            stackIdx: null,
          }
        : question,
    ),
    plantPayoffs: records.plantPayoffs.map((plant) =>
      onBoard(plant, board.id) && referencesSlot(plant, slot)
        ? {
            ...plant,
            id: copyId('pp-', context),
            plantedAt: replaceSlot(plant.plantedAt),
            payoffAt: replaceSlot(plant.payoffAt),
            appearances: occurrences(plant.appearances),
            plannerIds: [target.id],
            stackIdx: null,
          }
        : plant,
    ),
  };
  const cleared = clearSlot({ ...state, records }, slot, context);
  return { state: cleared, target: moved, index };
}
