// What taking a read document means for working storage, as data the workspace applies in order.
import type { CharacterOrder, PlannerProject, PlannerRegistry } from './projectTypes';
import { isDemoBoard, registryForStorage } from './registry';
import {
  CUSTOM_TEMPLATES_KEY,
  SNAPSHOTS_KEY,
  boardFiles,
  projectFiles,
  projectStorageKeys,
} from './storageKeys';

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
 * 3. write `storage` and then `files`, each write on its own (a failed write is skipped);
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

export const DEFAULT_CHARACTER_ORDER: CharacterOrder = {
  mode: 'alpha',
  zones: { main: [], secondary: [], extras: [] },
};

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
  const keys = projectStorageKeys(ns);
  const storage: StorageWrite[] = [];
  const write = (key: string, value: unknown): void => {
    storage.push({ key, value });
  };
  if (carried.beatSnapshots) {
    for (const [key, list] of Object.entries(project.beatSnapshots)) write(key, list);
  }
  if (carried.snapshots) write(SNAPSHOTS_KEY, project.snapshots);
  if (carried.customTemplates) write(CUSTOM_TEMPLATES_KEY, project.customTemplates);
  write(keys.charProfiles, project.charProfiles);
  write(keys.charNotes, project.charNotes);
  write(keys.locationProfiles, project.locationProfiles);
  write(keys.charPhotos, project.charPhotos);
  write(keys.charBios, project.charBios);
  write(keys.charFacts, project.charFacts);
  write(keys.charBackstory, project.charBackstory);
  write(keys.extraChars, project.extraChars);
  write(keys.extraLocations, project.extraLocations);
  write(keys.characterOrder, DEFAULT_CHARACTER_ORDER);
  write(keys.characterPillOrder, []);
  write(keys.cmmState, project.cmmState);
  write(keys.charRelTree, project.charRelTree);
  write(keys.storyQuestions, project.storyQuestions);
  write(keys.plantPayoffs, project.plantPayoffs);
  write(keys.knowledgeItems, project.knowledgeItems);

  const files: FileWrite[] = [];
  const projectFileNames = projectFiles(ns);
  files.push({ file: projectFileNames.locationProfiles, value: project.locationProfiles });
  files.push({ file: projectFileNames.charPhotos, value: project.charPhotos });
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
