// Project snapshots: a named copy of the registry and four project records, restorable later.
import {
  RECORD_TABLE,
  REGISTRY_FILE,
  REGISTRY_KEY,
  projectStorageKeys,
  recordFile,
  recordId,
  recordKey,
} from '../../model';
import type { RandomBytes, RecordName } from '../../model';

export interface ProjectSnapshot {
  id: string;
  name: string;
  createdAt: number;
  plannerNames: string[];
  totalScenes: number;
  namespace: string;
  plannersData: string;
  storyQuestionsData: string;
  charProfilesData: string;
  charNotesData: string;
  locProfilesData: string;
}

/** The stored texts a snapshot copies verbatim; null for a key that is absent. */
export interface SnapshotSources {
  registry: string | null;
  storyQuestions: string | null;
  charProfiles: string | null;
  charNotes: string | null;
  locationProfiles: string | null;
}

/** The texts a snapshot copies, by key, for the project of `namespace`. */
export function snapshotSourceKeys(namespace: string) {
  const keys = projectStorageKeys(namespace);
  return {
    storyQuestions: keys.storyQuestions,
    charProfiles: keys.charProfiles,
    charNotes: keys.charNotes,
    locationProfiles: keys.locationProfiles,
  };
}

function boardsOf(registryText: string): { names: string[]; scenes: number } {
  try {
    const parsed: unknown = JSON.parse(registryText);
    const planners = (parsed as { planners?: unknown }).planners;
    if (!Array.isArray(planners)) return { names: [], scenes: 0 };
    let scenes = 0;
    const names: string[] = [];
    for (const board of planners as Array<{ name?: unknown; slotIds?: unknown }>) {
      names.push(typeof board?.name === 'string' ? board.name : '');
      if (Array.isArray(board?.slotIds)) {
        for (const id of board.slotIds) if (id !== null && id !== undefined) scenes += 1;
      }
    }
    return { names, scenes };
  } catch {
    return { names: [], scenes: 0 };
  }
}

export function makeSnapshot(
  name: string,
  namespace: string,
  sources: SnapshotSources,
  now: number,
  random?: RandomBytes,
): ProjectSnapshot {
  const plannersData = sources.registry ?? '{}';
  const { names, scenes } = boardsOf(plannersData);
  return {
    id: recordId('snap-', now, 4, random),
    name: name.trim(),
    createdAt: now,
    plannerNames: names,
    totalScenes: scenes,
    namespace,
    plannersData,
    storyQuestionsData: sources.storyQuestions ?? '[]',
    charProfilesData: sources.charProfiles ?? '{}',
    charNotesData: sources.charNotes ?? '{}',
    locProfilesData: sources.locationProfiles ?? '{}',
  };
}

/** Snapshots read from storage: anything that is not a well-formed entry is left out. */
export function readSnapshots(stored: unknown): ProjectSnapshot[] {
  if (!Array.isArray(stored)) return [];
  return stored.filter((entry): entry is ProjectSnapshot => {
    if (typeof entry !== 'object' || entry === null) return false;
    const e = entry as Record<string, unknown>;
    return (
      typeof e.id === 'string' &&
      typeof e.name === 'string' &&
      typeof e.createdAt === 'number' &&
      typeof e.namespace === 'string' &&
      typeof e.plannersData === 'string'
    );
  });
}

/** One text a restore writes back: to local storage and to the durable file that keeps it. */
export interface RestoreWrite {
  key: string;
  file: string;
  text: string;
}

/** The texts a restore writes back, under the snapshot's own namespace. */
export function restoreWrites(snapshot: ProjectSnapshot): RestoreWrite[] {
  const ns = snapshot.namespace;
  const record = (name: RecordName, text: string | undefined, empty: string): RestoreWrite => ({
    key: recordKey(RECORD_TABLE[name], ns),
    file: recordFile(RECORD_TABLE[name], ns),
    text: text ?? empty,
  });
  return [
    { key: REGISTRY_KEY, file: REGISTRY_FILE, text: snapshot.plannersData },
    record('storyQuestions', snapshot.storyQuestionsData, '[]'),
    record('charProfiles', snapshot.charProfilesData, '{}'),
    record('charNotes', snapshot.charNotesData, '{}'),
    record('locationProfiles', snapshot.locProfilesData, '{}'),
  ];
}

/** "12 scenes", "1 scene". */
export function sceneCountLabel(count: number): string {
  return `${count} ${count === 1 ? 'scene' : 'scenes'}`;
}
