// Reading the engines' project-wide records from a document, each checked and defaulted.
import type { UnknownRecord } from './guards';
import { indexOrNull, isRecord, listOf, mapOf, stringList, stringOrNull } from './guards';
import type {
  CharRelTree,
  CharacterNoteEntry,
  CmmState,
  CollaboratorRecord,
  KnowledgeItem,
  LocationEntry,
  LocationProfile,
  PlantPayoff,
  ProjectRecords,
  StoryQuestion,
} from './projectTypes';
import {
  entryOf,
  imageDataUrlOrNull,
  motivationEntry,
  ownFields,
  sceneRefList,
} from './readValues';

const text = (value: unknown, fallback = ''): string =>
  typeof value === 'string' ? value : fallback;
const textValue = (value: unknown): string | undefined =>
  typeof value === 'string' ? value : undefined;
const arrayOr = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

/** The fields every tracker record has; other fields are the engines' and are kept. */
function trackerBase(
  value: UnknownRecord,
  kind: 'text' | 'name',
  boardIds: (id: string) => string,
) {
  const record = ownFields(value);
  record.id = text(value.id);
  record[kind] = text(value[kind]);
  record.type = text(value.type);
  record.status = text(value.status, 'open');
  record.stackIdx = indexOrNull(value.stackIdx);
  record.notes = text(value.notes);
  if ('charNames' in value)
    record.charNames = Array.isArray(value.charNames) ? stringList(value.charNames) : null;
  if ('plannerIds' in value) record.plannerIds = stringList(value.plannerIds).map(boardIds);
  return record;
}

function storyQuestion(boardIds: (id: string) => string) {
  return (value: unknown): StoryQuestion | undefined => {
    if (!isRecord(value)) return undefined;
    const record = trackerBase(value, 'text', boardIds);
    record.raisedAt = indexOrNull(value.raisedAt);
    record.answeredAt = indexOrNull(value.answeredAt);
    record.stages = sceneRefList(value.stages);
    return record as StoryQuestion;
  };
}

function plantPayoff(boardIds: (id: string) => string) {
  return (value: unknown): PlantPayoff | undefined => {
    if (!isRecord(value)) return undefined;
    const record = trackerBase(value, 'name', boardIds);
    record.plantedAt = indexOrNull(value.plantedAt);
    record.payoffAt = indexOrNull(value.payoffAt);
    record.appearances = sceneRefList(value.appearances);
    return record as PlantPayoff;
  };
}

function knowledgeItem(boardIds: (id: string) => string) {
  return (value: unknown): KnowledgeItem | undefined => {
    if (!isRecord(value)) return undefined;
    const record = trackerBase(value, 'name', boardIds);
    record.raisedAt = indexOrNull(value.raisedAt);
    record.resolvedAt = indexOrNull(value.resolvedAt);
    record.stages = sceneRefList(value.stages);
    if ('corrects' in value) record.corrects = stringOrNull(value.corrects);
    return record as KnowledgeItem;
  };
}

const noteEntry = entryOf<CharacterNoteEntry>('category');
const locationEntry = entryOf<LocationEntry>('field');

function entryList<E>(read: (value: unknown) => E | undefined) {
  return (value: unknown): E[] | undefined =>
    Array.isArray(value) ? listOf(value, read) : undefined;
}

function locationProfile(value: unknown): LocationProfile | undefined {
  if (!isRecord(value)) return undefined;
  return {
    notes: text(value.notes),
    photo: imageDataUrlOrNull(value.photo),
    entries: listOf(value.entries, locationEntry),
  };
}

function cmmState(value: unknown): CmmState {
  const state = isRecord(value) ? ownFields(value) : {};
  state.groups = arrayOr(state.groups);
  state.links = arrayOr(state.links);
  if ('focusItems' in state && !Array.isArray(state.focusItems)) delete state.focusItems;
  return state as CmmState;
}

function charRelTree(value: unknown): CharRelTree {
  const tree = isRecord(value) ? ownFields(value) : {};
  tree.relationships = arrayOr(tree.relationships);
  tree.charTitles = isRecord(tree.charTitles) ? ownFields(tree.charTitles) : {};
  tree.nodePositions = isRecord(tree.nodePositions) ? ownFields(tree.nodePositions) : {};
  tree.clusters = arrayOr(tree.clusters);
  return tree as CharRelTree;
}

type Reader = (value: unknown, boardIds: (id: string) => string) => unknown;

/**
 * How each project record is read from untrusted input (a document, working storage): checked
 * field by field, defaulted where absent. The record table names these per record.
 */
export const recordReaders: { readonly [K in keyof ProjectRecords]: Reader } = {
  charProfiles: (value) => mapOf(value, entryList(motivationEntry)),
  charNotes: (value) => mapOf(value, textValue),
  locationProfiles: (value) => mapOf(value, locationProfile),
  charColors: (value) => mapOf(value, textValue),
  storyQuestions: (value, boardIds) => listOf(value, storyQuestion(boardIds)),
  plantPayoffs: (value, boardIds) => listOf(value, plantPayoff(boardIds)),
  cmmState: (value) => cmmState(value),
  charRelTree: (value) => charRelTree(value),
  charPhotos: (value) => mapOf(value, (photo) => imageDataUrlOrNull(photo) ?? undefined),
  snapshots: (value) => arrayOr(value),
  customTemplates: (value) => arrayOr(value),
  chapterActMap: (value) => mapOf(value, textValue),
  storyDateZones: (value) => arrayOr(value),
  knowledgeItems: (value, boardIds) => listOf(value, knowledgeItem(boardIds)),
  charBios: (value) => mapOf(value, (bio) => (isRecord(bio) ? mapOf(bio, textValue) : undefined)),
  charFacts: (value) => mapOf(value, entryList(noteEntry)),
  charBackstory: (value) => mapOf(value, entryList(noteEntry)),
  extraChars: (value) => stringList(value),
  extraLocations: (value) => stringList(value),
};

export function readCollaborator(value: unknown): CollaboratorRecord | null {
  if (!isRecord(value)) return null;
  const record = ownFields(value);
  record.name = text(value.name);
  record.createdAt = text(value.createdAt);
  if ('sessionNotes' in record && typeof record.sessionNotes !== 'string')
    delete record.sessionNotes;
  return record as CollaboratorRecord;
}
