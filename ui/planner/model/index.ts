// The project model's public face: types, pure board operations, document reading and writing.
export type * from './boardTypes';
export type * from './projectTypes';

export { actLabelsFor, defaultActLabels, defaultActMarkers } from './acts';
export {
  BEAT_ARRAY_FIELDS,
  BOARD_FIELD_ORDER,
  CARD_SLOT_FIELDS,
  DEFAULT_ACT_ZONES,
  SLOT_ARRAY_FIELDS,
  beatCount,
  slotFill,
} from './boardFields';
export type { BoardState } from './boardState';
export { withReferencesMoved } from './boardState';
export { insertBeat, moveBeat, removeBeat } from './beatOps';
export type { BoardMove, HistoryStep, ProjectState } from './history';
export {
  HISTORY_DEPTH,
  amendStep,
  captureMoves,
  historyStep,
  pushStep,
  revertStep,
  revertValue,
} from './history';
export type { BuildDocumentInput } from './buildDocument';
export { isRecord } from './guards';
export { buildDocument, serialiseDocument, serialiseDocumentInPieces } from './buildDocument';
export type { FetchLike, FetchLikeInit, FetchLikeResponse } from './cardCache';
export { CardCache } from './cardCache';
export type { PlannerCard } from './cards';
export {
  BLANK_SCENE_CARD_ID,
  BUILT_IN_CARDS,
  CHAPTER_HEADER_ID,
  PHOTO_CARD_ID,
  STARTER_CARD_IDS,
  builtInCardName,
  cardFromPsych,
  cardFromTechnique,
  isBuiltInId,
  isPsychId,
  isTechniqueId,
  psychCardId,
  psychIdOf,
} from './cards';
export type { BoardView, ShownBeat } from './display';
export { displayLength, loadBoardForDisplay, padForDisplay, resolveBoardView } from './display';
export type { RandomBytes } from './ids';
export { isSafeBoardId, newUuid, randomBase36, recordId } from './ids';
export { FIRST_TRACK_TITLE, ORPHAN_TRACK_TITLE, newBoard, newProjectBoard } from './newBoard';
export {
  CHAPTER_PALETTE,
  CHARACTER_PALETTE,
  FORMER_DEFAULT_CHARACTER_COLOURS,
  assignChapterColours,
  chapterList,
  migrateCharacterColours,
  nameColour,
  nextMarkerColour,
} from './palette';
export { MAX_BEATS_PER_STACK, MAX_BOARDS, MAX_SLOTS } from './readBoard';
export type { ReadDocumentFailure, ReadDocumentResult, ReadDocumentSuccess } from './readDocument';
export {
  INVALID_DOCUMENT_MESSAGE,
  MAX_LIST_ENTRIES,
  TOO_LARGE_MESSAGE,
  readDocument,
} from './readDocument';
export type { CarriedParts, FileWrite, ReadEffects, StorageWrite } from './readEffects';
export { DEFAULT_CHARACTER_ORDER } from './readEffects';
export type {
  Chunk,
  ChunkRef,
  ProseChanges,
  ProseField,
  ProseJournal,
  ProseRefs,
  StoredProse,
} from './proseChunks';
export {
  PROSE_FIELDS,
  STORED_PROSE_FIELD,
  chunkFileText,
  chunkOf,
  chunkRef,
  chunksIn,
  leanBoard,
  proseFiles,
  readJournal,
  resolveStoredBoard,
  storedProseOf,
} from './proseChunks';
export { escapeProseText, isHtmlProse, plainProseToHtml } from './proseText';
export type { MotivationType, VocabularyEntry } from './storyVocabulary';
export {
  BACKSTORY_CATEGORIES,
  DEFAULT_BACKSTORY_CATEGORY,
  DEFAULT_FACT_CATEGORY,
  FACT_CATEGORIES,
  KNOWLEDGE_TYPES,
  MOTIVATION_TYPES,
  PLANT_TYPES,
  QUESTION_TYPES,
  vocabularyEntry,
} from './storyVocabulary';
export {
  NOTE_LIST_CARD_ID,
  TIME_CRAFT_CARD_ID,
  timeCraftFields,
  withTimeCraftNotes,
} from './timeCraft';
export type { RecordEntry, RecordName, RecordScope } from './recordTable';
export {
  PROJECT_VIEW_KEYS,
  RECORD_ENTRIES,
  RECORD_NAMES,
  RECORD_TABLE,
  emptyRecords,
  projectKeyPrefixes,
  projectKeys,
  readRecord,
  readRecords,
  recordFile,
  recordKey,
  recordsOf,
} from './recordTable';
export { isDemoBoard, readRegistry, registryForStorage } from './registry';
export type { CardAddress, CardRelocation } from './relocation';
export {
  anchorSceneRecordsOnBeat,
  beatInserted,
  beatMoved,
  beatRemoved,
  cardReaddressed,
  relocateChapterOrders,
  relocateRecords,
  slotInserted,
  slotMoved,
  slotCleared,
  slotRemoved,
  slotsSwapped,
} from './relocation';
export type { InsertSlotOptions } from './slotOps';
export { insertSlot, moveSlot, moveSlotBetweenTracks, removeSlot, swapSlots } from './slotOps';
export {
  BEAT_SNAPSHOT_PREFIX,
  CUSTOM_TEMPLATES_KEY,
  LEGACY_BOARD_KEY,
  REGISTRY_FILE,
  REGISTRY_KEY,
  SNAPSHOTS_KEY,
  boardFiles,
  historyKey,
  isBeatSnapshotKey,
  projectFiles,
  projectStorageKeys,
} from './storageKeys';
export type { TrackGroup } from './tracks';
export {
  appendTrack,
  defaultActiveTrack,
  ensureEmptyCells,
  hasTracks,
  trackGroups,
} from './tracks';
