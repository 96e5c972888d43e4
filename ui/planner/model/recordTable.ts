// The project records in one table: for each, where working storage keeps it, which
// application-data file keeps it durably, its empty value, how it is read from untrusted input,
// and how it takes part in slot operations, undo and project replacement. Everything that lists
// records (empty records, reading and building documents, working storage, the sweeps, undo)
// is derived from here, so adding a record is one entry and its reader.
import type { ProjectRecords } from './projectTypes';
import { recordReaders } from './readRecords';

export type RecordName = keyof ProjectRecords;

/**
 * Where a record lives. `project` records are kept per project, under the key prefix followed by
 * the project namespace; `workspace` records are shared by every project under one fixed key.
 */
export type RecordScope = 'project' | 'workspace';

export interface RecordEntry<K extends RecordName = RecordName> {
  /** The record's name, which is also its field in the `.qlry` document. */
  name: K;
  scope: RecordScope;
  /** Local-storage key (workspace scope) or key prefix (project scope: prefix + namespace). */
  key: string;
  /** Application-data file name, or its prefix before namespace + ".json" for project scope. */
  file: string;
  empty: () => ProjectRecords[K];
  /**
   * Kept only in its application-data file: its values run large (photos as data URLs) and
   * local storage has a small quota. A local copy an older version left is moved into the file.
   */
  fileOnly: boolean;
  /** Slot references inside it follow their cards when slots and beats move. */
  followsSlots: boolean;
  /** A change of it made by an undoable step is reverted by that step's undo. */
  undoable: boolean;
  /**
   * What putting another project in place does to it: `reset` empties it (or takes the new
   * project's value); `keep` leaves the stored value unless a read document carries its own.
   */
  onReplace: 'reset' | 'keep';
}

type Table = { readonly [K in RecordName]: RecordEntry<K> };

const project = <K extends RecordName>(
  name: K,
  key: string,
  file: string,
  empty: () => ProjectRecords[K],
  options: { followsSlots?: boolean; fileOnly?: boolean } = {},
): RecordEntry<K> => ({
  name,
  scope: 'project',
  key,
  file,
  empty,
  fileOnly: options.fileOnly ?? false,
  followsSlots: options.followsSlots ?? false,
  undoable: true,
  onReplace: 'reset',
});

const workspace = <K extends RecordName>(
  name: K,
  key: string,
  empty: () => ProjectRecords[K],
): RecordEntry<K> => ({
  name,
  scope: 'workspace',
  key,
  file: `${key}.json`,
  empty,
  fileOnly: false,
  followsSlots: false,
  undoable: false,
  onReplace: 'keep',
});

const slots = { followsSlots: true };
const large = { fileOnly: true };

/** The table, in the order the document lists its records. */
export const RECORD_TABLE: Table = {
  charProfiles: project(
    'charProfiles',
    'mrw-char-profiles-v1-',
    'mrw-char-profiles-v1-',
    () => ({}),
    slots,
  ),
  charNotes: project('charNotes', 'mrw-char-notes-v1-', 'mrw-char-notes-v1-', () => ({})),
  locationProfiles: project(
    'locationProfiles',
    'mrw-loc-profiles-v1-',
    'mrw-loc-profiles-v1-',
    () => ({}),
    { ...slots, ...large },
  ),
  charColors: project('charColors', 'mrw-char-colors-v1-', 'mrw-char-colors-v1-', () => ({})),
  storyQuestions: project(
    'storyQuestions',
    'mrw-story-questions-v1-',
    'mrw-story-questions-v1-',
    () => [],
    slots,
  ),
  plantPayoffs: project('plantPayoffs', 'pp_v1_', 'mrw-plant-payoffs-v1-', () => [], slots),
  cmmState: project('cmmState', 'mrw-cmm-v1-', 'mrw-cmm-v1-', () => ({ groups: [], links: [] })),
  charRelTree: project('charRelTree', 'mrw-reltree-v1-', 'mrw-reltree-v1-', () => ({
    relationships: [],
    charTitles: {},
    nodePositions: {},
    clusters: [],
  })),
  charPhotos: project(
    'charPhotos',
    'mrw-char-photos-v1-',
    'mrw-char-photos-v1-',
    () => ({}),
    large,
  ),
  snapshots: workspace('snapshots', 'mrw-snapshots-v1', () => []),
  customTemplates: workspace('customTemplates', 'mrw-custom-templates-v1', () => []),
  chapterActMap: project(
    'chapterActMap',
    'mrw-chapter-acts-v1-',
    'mrw-chapter-acts-v1-',
    () => ({}),
  ),
  storyDateZones: project('storyDateZones', 'mrw-date-zones-v1-', 'mrw-date-zones-v1-', () => []),
  knowledgeItems: project('knowledgeItems', 'kn_v1_', 'mrw-knowledge-v1-', () => [], slots),
  charBios: project('charBios', 'mrw-char-bios-v1-', 'mrw-char-bios-v1-', () => ({})),
  charFacts: project('charFacts', 'mrw-char-facts-v1-', 'mrw-char-facts-v1-', () => ({}), slots),
  charBackstory: project(
    'charBackstory',
    'mrw-char-backstory-v1-',
    'mrw-char-backstory-v1-',
    () => ({}),
    slots,
  ),
  extraChars: project('extraChars', 'mrw-extra-chars-v1-', 'mrw-extra-chars-v1-', () => []),
  extraLocations: project('extraLocations', 'mrw-extra-locs-v1-', 'mrw-extra-locs-v1-', () => []),
};

export const RECORD_NAMES = Object.keys(RECORD_TABLE) as RecordName[];
export const RECORD_ENTRIES: readonly RecordEntry[] = RECORD_NAMES.map(
  (name) => RECORD_TABLE[name] as RecordEntry,
);

/**
 * Working-storage entries a project keeps beside its records that no document carries (the
 * character list's order): written with their defaults when a project is put in place, and
 * discarded and swept with the project's records.
 */
export const PROJECT_VIEW_KEYS = {
  characterOrder: {
    key: 'mrw-char-order-v1-',
    empty: () => ({ mode: 'alpha', zones: { main: [], secondary: [], extras: [] } }),
  },
  characterPillOrder: { key: 'mrw-char-pill-order-v1-', empty: () => [] },
} as const;

/** The local-storage key of a record for the project of namespace `ns`. */
export function recordKey(entry: RecordEntry, ns: string): string {
  return entry.scope === 'project' ? entry.key + ns : entry.key;
}

/** The application-data file of a record for the project of namespace `ns`. */
export function recordFile(entry: RecordEntry, ns: string): string {
  return entry.scope === 'project' ? `${entry.file}${ns}.json` : entry.file;
}

/** Every record at its empty value. */
export function emptyRecords(): ProjectRecords {
  const records: Partial<Record<RecordName, unknown>> = {};
  for (const entry of RECORD_ENTRIES) records[entry.name] = entry.empty();
  return records as ProjectRecords;
}

/** One record read from untrusted input (a document field, a stored value): checked and defaulted. */
export function readRecord<K extends RecordName>(
  name: K,
  value: unknown,
  boardIds: (id: string) => string = (id) => id,
): ProjectRecords[K] {
  return recordReaders[name](value, boardIds) as ProjectRecords[K];
}

/** The records of a document (or any object keyed by record name), each checked and defaulted. */
export function readRecords(
  source: Readonly<Record<string, unknown>>,
  boardIds: (id: string) => string = (id) => id,
): ProjectRecords {
  const records: Partial<Record<RecordName, unknown>> = {};
  for (const name of RECORD_NAMES) records[name] = readRecord(name, source[name], boardIds);
  return records as ProjectRecords;
}

/** The records of a project-shaped object (a document), taken as they are. */
export function recordsOf(source: ProjectRecords): ProjectRecords {
  const records: Partial<Record<RecordName, unknown>> = {};
  for (const name of RECORD_NAMES) records[name] = source[name];
  return records as ProjectRecords;
}

/** Every local-storage key a project of namespace `ns` owns: its records and view entries. */
export function projectKeys(ns: string): string[] {
  return [...projectKeyPrefixes()].map((prefix) => prefix + ns);
}

/** The key prefixes of every per-project local-storage entry. */
export function projectKeyPrefixes(): string[] {
  return [
    ...RECORD_ENTRIES.filter((entry) => entry.scope === 'project').map((entry) => entry.key),
    ...Object.values(PROJECT_VIEW_KEYS).map((view) => view.key),
  ];
}
