// Bringing the stored working copy back onto the page: the registry (the durable mirror over a
// lagging local storage), the boards' prose from their files, the records, and what is known of
// the project's file; and what the closed page can say about a working copy it has not shown.
import {
  LEGACY_BOARD_KEY,
  MAX_BOARDS,
  REGISTRY_FILE,
  REGISTRY_KEY,
  isRecord,
  newBoard,
  readRegistry,
  storedProseOf,
} from '../../model';
import type { PlannerRegistry } from '../../model';
import { readStorage, readStorageJson, removeStorage } from '../../../platform/storage';
import type { Workspace } from '../state/workspace';
import { resolveStoredBoards } from '../storage/proseStore';
import { legacyPhotoKeys } from '../storage/showBoard';
import {
  CHAPTER_VIEW_KEY,
  PROJECT_CLOSED_KEY,
  RECENTS_KEY,
  dataFilesSettled,
  readDataFile,
  readProjectRecords,
  readSession,
  storeJson,
  sweepHistories,
  sweepStrays,
  writeDataFile,
} from '../storage/workingStorage';

/**
 * The stored registry. Local storage commits to disk lazily, so after a hard stop it can lag
 * behind the application-data mirror, which the host writes at once after every change: the
 * mirror is preferred whenever it holds a usable registry, and copied back to local storage.
 */
async function storedRegistry(): Promise<{ registry: PlannerRegistry; wholeIds: Set<string> }> {
  // A mirror write still under way (the page was left just after an edit or a load) would leave
  // the file older than local storage: it is waited for, so an older mirror never wins.
  await dataFilesSettled();
  const local: unknown = readStorageJson(REGISTRY_KEY);
  const mirror: unknown = await readDataFile(REGISTRY_FILE);
  const legacy = readStorageJson(LEGACY_BOARD_KEY);
  const fromMirror = readRegistry(await withProse(mirror));
  if (fromMirror) {
    if (JSON.stringify(mirror) !== JSON.stringify(local)) storeJson(REGISTRY_KEY, mirror);
    return { registry: fromMirror, wholeIds: storedWhole(mirror) };
  }
  const registry = readRegistry(await withProse(local), legacy);
  if (registry) return { registry, wholeIds: storedWhole(local) };
  const board = newBoard('Board', 3);
  return { registry: { planners: [board], activeId: board.id }, wholeIds: new Set() };
}

/** A stored registry with its boards' prose read back from their files. */
async function withProse(stored: unknown): Promise<unknown> {
  if (!isRecord(stored) || !Array.isArray(stored.planners)) return stored;
  return { ...stored, planners: await resolveStoredBoards(stored.planners.slice(0, MAX_BOARDS)) };
}

/** Ids of the boards a stored registry holds whole, prose included (as older versions wrote). */
function storedWhole(stored: unknown): Set<string> {
  const planners = isRecord(stored) && Array.isArray(stored.planners) ? stored.planners : [];
  return new Set(
    planners
      .filter((board) => isRecord(board) && storedProseOf(board) === null)
      .map((board) => (board as { id?: unknown }).id)
      .filter((id): id is string => typeof id === 'string'),
  );
}

export function readRecents(): string[] {
  const stored = readStorageJson(RECENTS_KEY);
  return Array.isArray(stored) ? stored.filter((id): id is string => typeof id === 'string') : [];
}

export async function restoreStoredProject(ws: Workspace): Promise<void> {
  const { registry, wholeIds } = await storedRegistry();
  const ids = registry.planners.map((board) => board.id);
  sweepStrays(registry.activeId, ids);
  sweepHistories(ids);
  const namespace = ids[0];
  const records = await readProjectRecords(namespace);
  ws.store.update('view', { recents: readRecents() });
  // What this run remembers of the project, else what was stored with the working copy (after
  // a restart: the file it is bound to, and whether it has changes that file lacks).
  const remembered = rememberedSession(namespace) ?? (await storedSession(namespace));
  await ws.present({
    boards: registry.planners,
    activeId: registry.activeId,
    records,
    binding: remembered?.binding ?? null,
    demo: remembered?.demo ?? registry.planners[0].id.startsWith('demo-'),
    collaborator: remembered?.collaborator ?? null,
    baseSnapshot: remembered?.baseSnapshot ?? null,
    unsaved: remembered?.unsaved ?? false,
    chapterView: readStorage(CHAPTER_VIEW_KEY) === '1',
    // The stack-notes file kept a board's beat prose before the prose files did: it is read
    // only for a board stored whole, never over prose read back from the prose files.
    show: { readLegacyPhotos: true, readStackNotesFile: wholeIds.has(registry.activeId) },
  });
  // The older local copies of the shown board's photos now live in its files.
  const shown = ws.state.board;
  if (shown) {
    const legacy = legacyPhotoKeys(shown.id);
    for (const field of ['slotPhotos', 'stackPhotos'] as const) {
      if (readStorage(legacy[field]) !== null && Array.isArray(shown[field])) {
        await writeDataFile(`${legacy[field]}.json`, shown[field]);
        removeStorage(legacy[field]);
      }
    }
  }
}

/** What the page knew about the open project when it was last left, by namespace. */
export interface Session {
  namespace: string;
  unsaved: boolean;
  binding: Workspace['state']['binding'];
  demo: boolean;
  collaborator: Workspace['state']['collaborator'];
  baseSnapshot: Workspace['state']['baseSnapshot'];
}
let lastSession: Session | null = null;

/** Remember (or forget, with null) what the page knew of the project it is leaving. */
export function rememberLastSession(session: Session | null): void {
  lastSession = session;
}

function rememberedSession(namespace: string): Session | null {
  return lastSession?.namespace === namespace ? lastSession : null;
}

async function storedSession(namespace: string): Promise<Session | null> {
  const stored = await readSession(namespace);
  return stored
    ? {
        ...stored,
        collaborator: stored.collaborator as Workspace['state']['collaborator'],
        baseSnapshot: null,
      }
    : null;
}

/** A working copy the closed page has not shown, and whether its file lacks some of it. */
export interface StoredWorkingCopy {
  /** The file's name when it is bound to one, else its first board's. */
  name: string;
  /** Never saved to a file, or changed since it was. */
  unsaved: boolean;
}

/** The board ids of the project left in storage (first the one that names its records). */
export async function storedProjectBoardIds(): Promise<string[]> {
  await dataFilesSettled();
  const raw = (await readDataFile(REGISTRY_FILE)) ?? readStorageJson(REGISTRY_KEY);
  const planners = isRecord(raw) && Array.isArray(raw.planners) ? raw.planners : [];
  return planners
    .map((board: unknown) => (isRecord(board) ? board.id : undefined))
    .filter((id): id is string => typeof id === 'string');
}

/**
 * The working copy left in storage, unless the project was closed. A copy stored without what
 * is known of its file (by an earlier version) counts as unsaved: asking once too often loses
 * nothing.
 */
export async function storedWorkingCopy(): Promise<StoredWorkingCopy | null> {
  if (readStorage(PROJECT_CLOSED_KEY) === '1') return null;
  await dataFilesSettled();
  const raw = (await readDataFile(REGISTRY_FILE)) ?? readStorageJson(REGISTRY_KEY);
  const planners = isRecord(raw) && Array.isArray(raw.planners) ? raw.planners : [];
  const first = planners[0];
  if (!isRecord(first) || typeof first.id !== 'string') return null;
  const session = await readSession(first.id);
  const boardName = typeof first.name === 'string' && first.name !== '' ? first.name : 'Board';
  return {
    name: session?.binding?.name ?? boardName,
    unsaved: session ? session.unsaved || (session.binding === null && !session.demo) : true,
  };
}
