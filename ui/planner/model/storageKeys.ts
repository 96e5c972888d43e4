// Names of the working-storage entries and application-data files a project is kept under.
import type { RecordName } from './recordTable';
import {
  PROJECT_VIEW_KEYS,
  RECORD_ENTRIES,
  RECORD_TABLE,
  recordFile,
  recordKey,
} from './recordTable';

export const REGISTRY_KEY = 'mrw-planners-v1';
export const REGISTRY_FILE = 'mrw-planners-v1.json';
/** The older single-board store: only read, never written. */
export const LEGACY_BOARD_KEY = 'mrw-planner-v3';
export const SNAPSHOTS_KEY = RECORD_TABLE.snapshots.key;
export const CUSTOM_TEMPLATES_KEY = RECORD_TABLE.customTemplates.key;
export const BEAT_SNAPSHOT_PREFIX = 'qyl:snap:';

/**
 * Local-storage keys of one project's records and view entries; `ns` is the project namespace
 * (the first board's id). Derived from the record table.
 */
export function projectStorageKeys(
  ns: string,
): Record<RecordName | keyof typeof PROJECT_VIEW_KEYS, string> {
  const keys: Partial<Record<string, string>> = {};
  for (const entry of RECORD_ENTRIES) keys[entry.name] = recordKey(entry, ns);
  for (const [name, view] of Object.entries(PROJECT_VIEW_KEYS)) keys[name] = view.key + ns;
  return keys as Record<RecordName | keyof typeof PROJECT_VIEW_KEYS, string>;
}

/** Application-data files that keep one project's records durably. */
export function projectFiles(ns: string): Record<RecordName, string> {
  const files: Partial<Record<string, string>> = {};
  for (const entry of RECORD_ENTRIES) files[entry.name] = recordFile(entry, ns);
  return files as Record<RecordName, string>;
}

/** Application-data files of one board. */
export function boardFiles(boardId: string) {
  return {
    slotPhotos: `mrw-slotphotos-v1-${boardId}.json`,
    stackPhotos: `mrw-stackphotos-v1-${boardId}.json`,
    stackNotes: `mrw-stacknotes-v1-${boardId}.json`,
  } as const;
}

/** The revision history key of one board. */
export function historyKey(ns: string, boardId: string): string {
  return `history_v1_${ns}_${boardId}`;
}

export function isBeatSnapshotKey(key: string): boolean {
  return key.startsWith(BEAT_SNAPSHOT_PREFIX) && key.length <= 64;
}
