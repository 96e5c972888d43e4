// Project snapshots in working storage: save the current arc, restore or delete one.
import { REGISTRY_KEY, SNAPSHOTS_KEY } from '../../model';
import { readStorage, readStorageJson, removeStorage } from '../../../platform/storage';
import { makeSnapshot, readSnapshots, restoreWrites, snapshotSourceKeys } from '../logic/snapshots';
import type { ProjectSnapshot } from '../logic/snapshots';
import type { Workspace } from '../state/workspace';
import { PROJECT_CLOSED_KEY, storeText, writeProjectRecord } from '../storage/workingStorage';
import { restoreStoredProject } from './startup';

export function storedSnapshots(): ProjectSnapshot[] {
  return readSnapshots(readStorageJson(SNAPSHOTS_KEY));
}

export function saveSnapshot(ws: Workspace, name: string): ProjectSnapshot[] {
  const namespace = ws.state.namespace;
  if (!namespace || name.trim() === '') return storedSnapshots();
  const keys = snapshotSourceKeys(namespace);
  const snapshot = makeSnapshot(
    name,
    namespace,
    {
      registry: readStorage(REGISTRY_KEY),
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
  for (const [key, text] of restoreWrites(snapshot)) storeText(key, text);
  removeStorage(PROJECT_CLOSED_KEY);
  await restoreStoredProject(ws);
}
