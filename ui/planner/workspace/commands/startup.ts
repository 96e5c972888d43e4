// Showing the planner page: closed the first time after launch (unless a file was given to the
// application), later the stored project comes back unless it was closed.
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
import { takeDeferredFileUrl } from '../../../platform/deferredFile';
import { readStorage, readStorageJson, removeStorage } from '../../../platform/storage';
import type { Workspace } from '../state/workspace';
import { onSessionEnd, persistenceTime } from '../storage/persistence';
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
import { takeLaunchFile } from './fileCommands';
import type { FileCommands } from './fileCommands';

let shownSinceLaunch = false;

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

function readRecents(): string[] {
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
interface Session {
  namespace: string;
  unsaved: boolean;
  binding: Workspace['state']['binding'];
  demo: boolean;
  collaborator: Workspace['state']['collaborator'];
  baseSnapshot: Workspace['state']['baseSnapshot'];
}
let lastSession: Session | null = null;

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

/** Called when the page goes away: the file binding outlives the page for the same project. */
export function rememberSession(ws: Workspace): void {
  ws.flushEditors();
  if (window.__quilloryPlanner === ws) delete window.__quilloryPlanner;
  stopSessionEnd?.();
  stopSessionEnd = null;
  const { namespace, binding, demo, collaborator, baseSnapshot, open, unsaved } = ws.state;
  lastSession =
    open && namespace ? { namespace, binding, demo, collaborator, baseSnapshot, unsaved } : null;
  void dataFilesSettled();
}

declare global {
  interface Window {
    /** The shown planner's workspace, for the end-to-end tests (as the page's services are). */
    __quilloryPlanner?: Workspace;
    /** Main-thread time persistence has taken so far, for the benchmarks. */
    __quilloryPersistenceTime?: () => number;
  }
}

/** The start-up sequence of one showing of the page. */
let stopSessionEnd: (() => void) | null = null;

export async function showPlanner(ws: Workspace, files: FileCommands): Promise<void> {
  window.__quilloryPlanner = ws;
  window.__quilloryPersistenceTime = persistenceTime;
  stopSessionEnd?.();
  // Text still waiting in an editor is committed before the session's last writes.
  stopSessionEnd = onSessionEnd(() => ws.flushEditors());
  ws.store.update('view', { chapterView: readStorage(CHAPTER_VIEW_KEY) === '1' });
  if (!shownSinceLaunch) {
    shownSinceLaunch = true;
    ws.store.update('view', { recents: readRecents() });
    const launch = await takeLaunchFile();
    // A file handed over while another page was shown is newer than the launch file.
    const deferred = takeDeferredFileUrl();
    if (deferred) await files.openFromUrl(deferred);
    else if (launch) await files.openFromUrl(launch.url, launch.text);
    return;
  }
  const deferred = takeDeferredFileUrl();
  // The stored project comes back first, so opening the file asks about its unsaved changes.
  if (readStorage(PROJECT_CLOSED_KEY) !== '1') await restoreStoredProject(ws);
  if (deferred) await files.openFromUrl(deferred);
}
