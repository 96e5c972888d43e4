// Working storage: the local-storage entries and application-data files that keep the open
// project between visits. Every write survives failure; a full store raises the quota event.
import {
  PROJECT_VIEW_KEYS,
  RECORD_ENTRIES,
  RECORD_NAMES,
  RECORD_TABLE,
  REGISTRY_FILE,
  REGISTRY_KEY,
  boardFiles,
  readRecords,
  recordFile,
  recordKey,
  registryForStorage,
} from '../../model';
import type { PlannerBoard, ProjectRecords, RecordName } from '../../model';
import {
  readStorageJson,
  removeStorage,
  storageKeys,
  writeStorage,
  writeStorageJson,
} from '../../../platform/storage';
import { ARC_UPDATED_EVENT } from '../../../shell';
import {
  discardProjectFileNames,
  discardProjectKeys,
  orphanHistoryKeys,
  strayKeys,
  strayPhotoKeys,
} from '../logic/sweeps';

export const QUOTA_EXCEEDED_EVENT = 'mrw-quota-exceeded';
export const PROJECT_CLOSED_KEY = 'mrw-project-closed';
export const CHAPTER_VIEW_KEY = 'mrw-chapter-view-v1';
export const RECENTS_KEY = 'mrw-recents-v1';
export const FAV_ORDER_KEY = 'mrw-fav-order-v1';
export const SPELL_LANGUAGE_KEY = 'qyl-spell-lang';
/** What the page knows about the open project beyond its data: file binding, demo, unsaved. */
export const SESSION_KEY = 'mrw-session-v1';
export const SESSION_FILE = 'mrw-session-v1.json';

function raiseQuota(): void {
  window.dispatchEvent(new CustomEvent(QUOTA_EXCEEDED_EVENT));
}

/** Write one entry as JSON; a full store raises the quota event, other failures are ignored. */
export function storeJson(key: string, value: unknown): void {
  if (writeStorageJson(key, value) === 'quota-exceeded') raiseQuota();
}

export function storeText(key: string, value: string): void {
  if (writeStorage(key, value) === 'quota-exceeded') raiseQuota();
}

export function removeKeys(keys: Iterable<string>): void {
  for (const key of keys) removeStorage(key);
}

export { dataFilesSettled, readDataFile, writeDataFile } from './dataFiles';
import {
  dataFilesSettled,
  readDataFile,
  removeDataFile,
  writeDataFile,
  writeDataFileText,
} from './dataFiles';
import { leanRegistryBoards, proseWarmSteps } from './proseStore';

/**
 * The registry write in its steps: the boards stored lean (prose replaced by references, new
 * chunks queued for their files) and serialised, stored, announced ("arc-updated", whose
 * listeners read the stored registry back), mirrored to the application-data file. A caller with
 * time to spare runs them in separate tasks, since for a long project each is a pause of its own.
 */
export function registryWriteSteps(
  boards: readonly PlannerBoard[],
  activeId: string,
): Array<() => void> {
  let text: string | null = null;
  return [
    ...proseWarmSteps(boards),
    () => {
      const stripped = registryForStorage(boards, activeId);
      text = JSON.stringify({ planners: leanRegistryBoards(stripped.planners), activeId });
    },
    () => {
      if (text !== null) storeText(REGISTRY_KEY, text);
    },
    () => queueMicrotask(() => window.dispatchEvent(new CustomEvent(ARC_UPDATED_EVENT))),
    () => {
      // After the prose files it names, never before (the queue keeps the order).
      if (text !== null) void writeDataFileText(REGISTRY_FILE, () => text!, { sealing: true });
    },
  ];
}

/**
 * Write the registry: photos stripped (they have their own files), demo boards' texts stripped
 * (the built-in demo has them), prose kept by reference; mirrored to the application-data file;
 * "arc-updated" follows.
 */
export function writeRegistry(boards: readonly PlannerBoard[], activeId: string): void {
  for (const step of registryWriteSteps(boards, activeId)) step();
}

/**
 * Write one project record: to local storage, which every window reads at once, and to its
 * application-data file, which survives a hard stop (local storage reaches the disk lazily).
 * A workspace-wide record ignores the namespace.
 */
export function writeProjectRecord(namespace: string, name: RecordName, value: unknown): void {
  const entry = RECORD_TABLE[name];
  if (!entry.fileOnly) storeJson(recordKey(entry, namespace), value);
  void writeDataFile(recordFile(entry, namespace), value);
}

/** Write every record of a project being put in place. */
export function writeProjectRecords(namespace: string, records: ProjectRecords): void {
  for (const name of RECORD_NAMES) writeProjectRecord(namespace, name, records[name]);
  for (const view of Object.values(PROJECT_VIEW_KEYS))
    storeJson(view.key + namespace, view.empty());
}

/**
 * The records of a project as working storage keeps them. The durable file is preferred: local
 * storage can lag behind it after a hard stop. Files still being written are waited for first,
 * so a record is never read older than it was last written. A local copy of a file-only record
 * is moved into its file (written before the copy is removed, so nothing is lost).
 */
export async function readProjectRecords(namespace: string): Promise<ProjectRecords> {
  await dataFilesSettled();
  const values = await Promise.all(
    RECORD_ENTRIES.map(async (entry): Promise<unknown> => {
      const key = recordKey(entry, namespace);
      const file = recordFile(entry, namespace);
      const local = readStorageJson(key);
      if (entry.fileOnly && local !== null) {
        await writeDataFile(file, local);
        removeStorage(key);
        return local;
      }
      const durable = await readDataFile(file);
      return durable ?? local;
    }),
  );
  const source: Record<string, unknown> = {};
  RECORD_NAMES.forEach((name, i) => (source[name] = values[i]));
  return readRecords(source);
}

/** Remove the storage of a project that is being replaced or closed. */
export function discardProject(namespace: string | null, boardIds: readonly string[]): void {
  if (namespace) removeKeys(discardProjectKeys(namespace, boardIds));
}

/** Remove the files of a replaced project that the project now in its place does not use. */
export function discardProjectFiles(
  boardIds: readonly string[],
  keepBoardIds: readonly string[],
): void {
  for (const file of discardProjectFileNames(boardIds, keepBoardIds)) void removeDataFile(file);
}

export function sweepStrays(keepNamespace: string | null, keepBoardIds: readonly string[]): void {
  removeKeys(strayKeys(storageKeys(), keepNamespace, keepBoardIds));
}

export function sweepPhotos(boardIds: readonly string[]): void {
  removeKeys(strayPhotoKeys(storageKeys(), boardIds));
}

export function sweepHistories(boardIds: readonly string[]): void {
  removeKeys(orphanHistoryKeys(storageKeys(), boardIds));
}

/** Photos and stack notes written this run, preferred to the files when a board is shown again. */
interface BoardMedia {
  slotPhotos?: unknown[];
  stackPhotos?: unknown[];
}
const boardMedia = new Map<string, BoardMedia>();

export function rememberedMedia(boardId: string): BoardMedia | undefined {
  return boardMedia.get(boardId);
}

/** Write the board's photo and stack-note arrays that changed to its application-data files. */
export function writeBoardFiles(
  board: PlannerBoard,
  fields: ReadonlyArray<'slotPhotos' | 'stackPhotos' | 'stackNotes'>,
): void {
  const files = boardFiles(board.id);
  for (const field of fields) {
    const value = board[field] ?? [];
    void writeDataFile(files[field], value);
    if (field !== 'stackNotes') {
      const media = boardMedia.get(board.id) ?? {};
      media[field] = value as unknown[];
      boardMedia.set(board.id, media);
    }
  }
}

/** The working copy's place in the writer's files, kept with it so a restart restores it too. */
export interface StoredSession {
  namespace: string;
  binding: { path: string | null; name: string } | null;
  demo: boolean;
  unsaved: boolean;
  collaborator: Record<string, unknown> | null;
}

export function writeSession(session: StoredSession | null): void {
  const text = JSON.stringify(session);
  storeText(SESSION_KEY, text);
  // Writes made after it rely on it (an unsaved flag goes before the edit it flags).
  void writeDataFileText(SESSION_FILE, () => text, { keepPlace: true });
}

/** The stored session of the project of `namespace`: the durable file first, then local storage. */
export async function readSession(namespace: string): Promise<StoredSession | null> {
  await dataFilesSettled();
  const stored = (await readDataFile(SESSION_FILE)) ?? readStorageJson(SESSION_KEY);
  if (typeof stored !== 'object' || stored === null) return null;
  const session = stored as Partial<StoredSession>;
  if (session.namespace !== namespace) return null;
  const binding = session.binding;
  const validBinding =
    binding &&
    typeof binding === 'object' &&
    typeof binding.name === 'string' &&
    (binding.path === null || typeof binding.path === 'string');
  return {
    namespace,
    binding: validBinding ? { path: binding.path, name: binding.name } : null,
    demo: session.demo === true,
    unsaved: session.unsaved === true,
    collaborator:
      typeof session.collaborator === 'object' && session.collaborator !== null
        ? session.collaborator
        : null,
  };
}
