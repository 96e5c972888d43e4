// Showing the planner page: closed the first time after launch (unless a file was given to the
// application), later the stored project comes back unless it was closed.
import { takeDeferredFileUrl } from '../../../platform/deferredFile';
import { readStorage } from '../../../platform/storage';
import type { Workspace } from '../state/workspace';
import { onSessionEnd, persistenceTime } from '../storage/persistence';
import { CHAPTER_VIEW_KEY, PROJECT_CLOSED_KEY, dataFilesSettled } from '../storage/workingStorage';
import { takeLaunchFile } from './fileCommands';
import type { FileCommands } from './fileCommands';
import { readRecents, rememberLastSession, restoreStoredProject } from './restore';

let shownSinceLaunch = false;

/** Called when the page goes away: the file binding outlives the page for the same project. */
export function rememberSession(ws: Workspace): void {
  ws.flushEditors();
  if (window.__quilloryPlanner === ws) delete window.__quilloryPlanner;
  stopSessionEnd?.();
  stopSessionEnd = null;
  const { namespace, binding, demo, collaborator, baseSnapshot, open, unsaved } = ws.state;
  rememberLastSession(
    open && namespace ? { namespace, binding, demo, collaborator, baseSnapshot, unsaved } : null,
  );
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

let stopSessionEnd: (() => void) | null = null;

/** The start-up sequence of one showing of the page. */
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
