// Project snapshots in working storage: save the current arc, restore or delete one.
import { SNAPSHOTS_KEY, registryForStorage } from '../../model';
import { readStorage, readStorageJson, removeStorage } from '../../../platform/storage';
import { makeSnapshot, readSnapshots, restoreWrites, snapshotSourceKeys } from '../logic/snapshots';
import type { ProjectSnapshot } from '../logic/snapshots';
import type { Workspace } from '../state/workspace';
import { writeDataFileText } from '../storage/dataFiles';
import { PROJECT_CLOSED_KEY, storeText, writeProjectRecord } from '../storage/workingStorage';
import { restoreStoredProject } from './restore';

export function storedSnapshots(): ProjectSnapshot[] {
  return readSnapshots(readStorageJson(SNAPSHOTS_KEY));
}

export function saveSnapshot(ws: Workspace, name: string): ProjectSnapshot[] {
  const namespace = ws.state.namespace;
  if (!namespace || name.trim() === '') return storedSnapshots();
  const keys = snapshotSourceKeys(namespace);
  // The registry as a whole, prose included: local storage keeps prose by reference, and the
  // files those references name are rewritten as the writer goes on.
  const boards = ws.syncBoardList();
  const activeId = ws.state.board?.id ?? boards[0]?.id ?? '';
  const snapshot = makeSnapshot(
    name,
    namespace,
    {
      registry: JSON.stringify(registryForStorage(boards, activeId)),
      storyQuestions: readStorage(keys.storyQuestions),
      charProfiles: readStorage(keys.charProfiles),
      charNotes: readStorage(keys.charNotes),
      locationProfiles: readStorage(keys.locationProfiles),
    },
    Date.now(),
  );
  const list = [snapshot, ...storedSnapshots()];
  writeProjectRecord('', 'snapshots', list);
  return list;
}

export function deleteSnapshot(id: string): ProjectSnapshot[] {
  const list = storedSnapshots().filter((snapshot) => snapshot.id !== id);
  writeProjectRecord('', 'snapshots', list);
  return list;
}

/** Put the snapshot's texts back and show the restored boards. */
export async function restoreSnapshot(ws: Workspace, id: string): Promise<void> {
  const snapshot = storedSnapshots().find((entry) => entry.id === id);
  if (!snapshot) return;
  for (const { key, file, text } of restoreWrites(snapshot)) {
    storeText(key, text);
    // Restore prefers the durable files to local storage: they get the texts too, in order.
    void writeDataFileText(file, () => text, { sealing: true });
  }
  removeStorage(PROJECT_CLOSED_KEY);
  await restoreStoredProject(ws);
}
