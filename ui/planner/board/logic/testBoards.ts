// Small boards for the Stack Mode tests, described slot by slot.
import type {
  CardId,
  KnowledgeItem,
  PlannerBoard,
  PlannerCard,
  PlantPayoff,
  SlotReferenceRecords,
  StoryQuestion,
} from '../../model';
import { defaultActiveTrack, trackGroups } from '../../model';
import type { StackContext, StackModeState } from './state';
import { emptyView } from './state';

export interface SlotPlan {
  id?: CardId | null;
  title?: string;
  track?: string;
  /** Beat cards; each beat's title is given in `beatTitles`. */
  beats?: CardId[];
  beatTitles?: string[];
  synopsis?: string;
  notes?: string;
}

/** A board whose every per-slot array the plans mention is present, padded with nulls. */
export function boardOf(slots: SlotPlan[], id = 'shown'): PlannerBoard {
  const n = slots.length;
  const nulls = (): null[] => new Array<null>(n).fill(null);
  const board: PlannerBoard = {
    id,
    name: 'Board',
    slotIds: slots.map((slot) => slot.id ?? null),
    titles: slots.map((slot) => slot.title ?? null),
    notes: slots.map((slot) => slot.notes ?? null),
    statuses: nulls(),
    slotSynopses: slots.map((slot) => slot.synopsis ?? null),
    slotModes: new Array(n).fill('writing'),
    chapterTitles: slots.map((slot) => slot.track ?? null),
    slotStacks: slots.map((slot) => (slot.beats && slot.beats.length > 0 ? slot.beats : null)),
    stackTitles: slots.map((slot) => slot.beatTitles ?? null),
    stackNotes: nulls(),
    stackStatuses: nulls(),
    actMarkers: [1, 2],
    storyMarkers: [],
    stickyNotes: [],
    chapterSlotOrder: {},
    chapterBeatOrder: {},
    chapterOrder: [],
  };
  return board;
}

export function noRecords(): SlotReferenceRecords {
  return {
    storyQuestions: [],
    plantPayoffs: [],
    knowledgeItems: [],
    charProfiles: {},
    charFacts: {},
    charBackstory: {},
    locationProfiles: {},
  };
}

export function stateOf(
  board: PlannerBoard,
  records: SlotReferenceRecords = noRecords(),
): StackModeState {
  return { board, records, view: emptyView(defaultActiveTrack(trackGroups(board))) };
}

export function question(id: string, fields: Partial<StoryQuestion>): StoryQuestion {
  return {
    id,
    text: id,
    type: 'central',
    status: 'open',
    raisedAt: null,
    answeredAt: null,
    stages: [],
    stackIdx: null,
    notes: '',
    ...fields,
  };
}

export function plant(id: string, fields: Partial<PlantPayoff>): PlantPayoff {
  return {
    id,
    name: id,
    type: 'object',
    status: 'open',
    plantedAt: null,
    payoffAt: null,
    appearances: [],
    stackIdx: null,
    notes: '',
    ...fields,
  };
}

export function knowledge(id: string, fields: Partial<KnowledgeItem>): KnowledgeItem {
  return {
    id,
    name: id,
    type: 'reveal',
    status: 'open',
    raisedAt: null,
    resolvedAt: null,
    stages: [],
    stackIdx: null,
    notes: '',
    ...fields,
  };
}

export function technique(id: number, fields: Partial<PlannerCard> = {}): PlannerCard {
  return {
    id,
    name: `Technique ${id}`,
    techniqueNumber: String(id),
    categoryName: 'Structure',
    lensColor: '#4a70a8',
    pacingDelta: null,
    cognitiveLoad: null,
    powerSuspense: null,
    definition: '',
    ...fields,
  };
}

/** A fixed clock and random source, so record ids are predictable. */
export function fixedContext(now = 1_700_000_000_000): StackContext {
  return { now: () => now, random: (bytes) => bytes.fill(10) };
}
