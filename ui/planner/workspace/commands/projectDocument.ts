// The open project as a .qlry document, with every board complete: boards not on screen get
// their photos back from memory or their files, since the registry keeps none.
import {
  BEAT_SNAPSHOT_PREFIX,
  CUSTOM_TEMPLATES_KEY,
  SNAPSHOTS_KEY,
  boardFiles,
  buildDocument,
  isBeatSnapshotKey,
} from '../../model';
import type { PlannerBoard, PlannerProject } from '../../model';
import { readStorage, readStorageJson, storageKeys } from '../../../platform/storage';
import type { WorkspaceState } from '../state/workspaceState';
import { readDataFile, rememberedMedia } from '../storage/workingStorage';

async function withPhotos(board: PlannerBoard): Promise<PlannerBoard> {
  if (Array.isArray(board.slotPhotos) && Array.isArray(board.stackPhotos)) return board;
  const remembered = rememberedMedia(board.id);
  const files = boardFiles(board.id);
  const filled = { ...board };
  for (const field of ['slotPhotos', 'stackPhotos'] as const) {
    if (Array.isArray(filled[field])) continue;
    const value = remembered?.[field] ?? (await readDataFile(files[field]));
    if (Array.isArray(value)) Object.assign(filled, { [field]: value });
  }
  return filled;
}

function beatSnapshotEntries(): Array<[string, string | null]> {
  return storageKeys()
    .filter((key) => key.startsWith(BEAT_SNAPSHOT_PREFIX) && isBeatSnapshotKey(key))
    .map((key) => [key, readStorage(key)]);
}

/** The document of the project as it stands, `boards` being the list with the shown board merged. */
export async function projectDocument(
  state: WorkspaceState,
  boards: readonly PlannerBoard[],
): Promise<PlannerProject> {
  const complete = await Promise.all(
    boards.map((board) => (board.id === state.board?.id ? board : withPhotos(board))),
  );
  const snapshots = readStorageJson(SNAPSHOTS_KEY);
  const customTemplates = readStorageJson(CUSTOM_TEMPLATES_KEY);
  return buildDocument({
    boards: complete,
    shownBoard: state.board,
    records: {
      ...state.records,
      snapshots: Array.isArray(snapshots) ? snapshots : state.records.snapshots,
      customTemplates: Array.isArray(customTemplates)
        ? customTemplates
        : state.records.customTemplates,
    },
    storageEntries: beatSnapshotEntries(),
    now: new Date(),
  });
}
