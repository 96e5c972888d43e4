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

/** The project-wide records of a document, with the defaults of a new project where absent. */
export function readRecords(doc: UnknownRecord, boardIds: (id: string) => string): ProjectRecords {
  return {
    charProfiles: mapOf(doc.charProfiles, entryList(motivationEntry)),
    charNotes: mapOf(doc.charNotes, textValue),
    locationProfiles: mapOf(doc.locationProfiles, locationProfile),
    charColors: mapOf(doc.charColors, textValue),
    storyQuestions: listOf(doc.storyQuestions, storyQuestion(boardIds)),
    plantPayoffs: listOf(doc.plantPayoffs, plantPayoff(boardIds)),
    cmmState: cmmState(doc.cmmState),
    charRelTree: charRelTree(doc.charRelTree),
    charPhotos: mapOf(doc.charPhotos, (photo) => imageDataUrlOrNull(photo) ?? undefined),
    snapshots: arrayOr(doc.snapshots),
    customTemplates: arrayOr(doc.customTemplates),
    chapterActMap: mapOf(doc.chapterActMap, textValue),
    storyDateZones: arrayOr(doc.storyDateZones),
    knowledgeItems: listOf(doc.knowledgeItems, knowledgeItem(boardIds)),
    charBios: mapOf(doc.charBios, (bio) => (isRecord(bio) ? mapOf(bio, textValue) : undefined)),
    charFacts: mapOf(doc.charFacts, entryList(noteEntry)),
    charBackstory: mapOf(doc.charBackstory, entryList(noteEntry)),
    extraChars: stringList(doc.extraChars),
    extraLocations: stringList(doc.extraLocations),
  };
}

export function readCollaborator(value: unknown): CollaboratorRecord | null {
  if (!isRecord(value)) return null;
  const record = ownFields(value);
  record.name = text(value.name);
  record.createdAt = text(value.createdAt);
  if ('sessionNotes' in record && typeof record.sessionNotes !== 'string')
    delete record.sessionNotes;
  return record as CollaboratorRecord;
}
