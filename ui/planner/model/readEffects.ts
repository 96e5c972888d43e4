// What taking a read document means for working storage, as data the workspace applies in order.
import type { CharacterOrder, PlannerProject, PlannerRegistry } from './projectTypes';
import { isDemoBoard, registryForStorage } from './registry';
import { PROJECT_VIEW_KEYS, RECORD_ENTRIES, recordFile, recordKey } from './recordTable';
import { boardFiles } from './storageKeys';

/** One local-storage entry to write; the writer serialises `value` as JSON. */
export interface StorageWrite {
  key: string;
  value: unknown;
}

/** One application-data JSON file to write. */
export interface FileWrite {
  file: string;
  value: unknown;
}

/**
 * The effects of taking a document, in the order they are applied:
 * 1. discard the working storage of the project that was open;
 * 2. when `clearBeatSnapshots`, remove every "qyl:snap:" entry;
 * 3. write `storage` and then `files` (every record also to its durable file), each write on its
 *    own (a failed write is skipped);
 * 4. write `registry` (local storage and its file) and show the active board;
 * 5. clear the unsaved-changes flag `clearUnsavedAfterMs` after the load began, so changes the
 *    load itself causes do not count as edits.
 */
export interface ReadEffects {
  discardOpenProject: true;
  clearBeatSnapshots: boolean;
  storage: StorageWrite[];
  files: FileWrite[];
  registry: PlannerRegistry;
  clearUnsavedAfterMs: number;
}

export const DEFAULT_CHARACTER_ORDER: CharacterOrder =
  PROJECT_VIEW_KEYS.characterOrder.empty() as CharacterOrder;

/** Which optional parts the document carried; absent ones leave the stored lists alone. */
export interface CarriedParts {
  snapshots: boolean;
  customTemplates: boolean;
  beatSnapshots: boolean;
}

export function readEffects(
  project: PlannerProject,
  registry: PlannerRegistry,
  carried: CarriedParts,
): ReadEffects {
  const ns = registry.planners[0].id;
  const storage: StorageWrite[] = [];
  const files: FileWrite[] = [];
  if (carried.beatSnapshots) {
    for (const [key, list] of Object.entries(project.beatSnapshots))
      storage.push({ key, value: list });
  }
  for (const entry of RECORD_ENTRIES) {
    // A workspace-wide record the document does not carry keeps what is stored.
    if (entry.onReplace === 'keep' && !carried[entry.name as keyof CarriedParts]) continue;
    const value = project[entry.name];
    if (!entry.fileOnly) storage.push({ key: recordKey(entry, ns), value });
    files.push({ file: recordFile(entry, ns), value });
  }
  for (const view of Object.values(PROJECT_VIEW_KEYS)) {
    storage.push({ key: view.key + ns, value: view.empty() });
  }

  for (const board of registry.planners) {
    const names = boardFiles(board.id);
    if (Array.isArray(board.slotPhotos))
      files.push({ file: names.slotPhotos, value: board.slotPhotos });
    if (Array.isArray(board.stackPhotos))
      files.push({ file: names.stackPhotos, value: board.stackPhotos });
    if (isDemoBoard(board) && Array.isArray(board.stackNotes)) {
      files.push({ file: names.stackNotes, value: board.stackNotes });
    }
  }

  return {
    discardOpenProject: true,
    clearBeatSnapshots: carried.beatSnapshots,
    storage,
    files,
    registry: registryForStorage(registry.planners, registry.activeId),
    clearUnsavedAfterMs: 600,
  };
}
