// File commands of the planner: New, New from template, Open, Save, Save As, Close, demos,
// files given from outside, and the questions asked before unsaved work is replaced.
import {
  BEAT_SNAPSHOT_PREFIX,
  REGISTRY_KEY,
  newProjectBoard,
  recordsOf,
  serialiseDocumentInPieces,
} from '../../model';
import type {
  PlannerBoard,
  ProjectRecords,
  ReadDocumentFailure,
  ReadDocumentResult,
  ReadDocumentSuccess,
} from '../../model';
import { invoke } from '../../../platform/host';
import { removeStorage, storageKeys } from '../../../platform/storage';
import {
  hostChooseProjectFile,
  hostReadLaunchFileText,
  hostReadTextFile,
  hostSaveFile,
  hostWriteToPath,
} from '../../../shell';
import { UnreadableFile, readDocumentFile, readDocumentText } from '../reading';
import type { ReadProgress } from '../reading';
import { demoProject } from '../demos/demoProject';
import { loadDemoData } from '../demos/demoIndex';
import { suggestedFileName } from '../logic/suggestedName';
import { buildTemplateProject, findTemplate } from '../logic/templates';
import type { FileBinding, UnsavedVariant } from '../state/workspaceState';
import { emptyRecords } from '../state/workspaceState';
import type { Workspace } from '../state/workspace';
import {
  PROJECT_CLOSED_KEY,
  discardProject,
  discardProjectFiles,
  removeKeys,
  storeJson,
  storeText,
  sweepPhotos,
  sweepStrays,
  writeBoardFiles,
  writeDataFile,
  writeProjectRecords,
} from '../storage/workingStorage';
import { writeWaitingRegistry } from '../storage/persistence';
import { projectDocument } from './projectDocument';
import { restoreStoredProject, storedProjectBoardIds, storedWorkingCopy } from './restore';

export const OPEN_FAILED_MESSAGE =
  'Failed to open file. It may be corrupted or from an incompatible version.';

/** Performance marks of opening a file from outside, read by the planner benchmark. */
export const OPEN_MARKS = {
  fileRead: 'planner-open:file-read',
  documentRead: 'planner-open:document-read',
  boardShown: 'planner-open:board-shown',
  /** The first frame drawn after the board was put in place: the page answers input again. */
  boardAnswered: 'planner-open:board-answered',
} as const;

type Command = () => Promise<void>;
export type UnsavedChoice = 'cancel' | 'discard' | 'save';

/** The file name at the end of a path. */
/**
 * The beat writer's version lists are kept by position, not by project: the project put in
 * place must not list the one before's.
 */
function dropBeatSnapshots(): void {
  removeKeys(storageKeys().filter((key) => key.startsWith(BEAT_SNAPSHOT_PREFIX)));
}

/** The host's own account of why a file could not be read. */
class HostReadError extends Error {}

/**
 * The document at `path`, fetched and read off the page's thread. When the host does not serve
 * it, the bridge reads it, and either says why it cannot or hands over its text.
 */
async function readChosenFile(path: string, progress: ReadProgress): Promise<ReadDocumentResult> {
  const bridgeRead = async (at: string): Promise<string> => {
    try {
      return await hostReadTextFile(at);
    } catch (error) {
      throw new HostReadError(error instanceof Error ? error.message : String(error));
    }
  };
  try {
    return await readDocumentFile(path, bridgeRead, progress);
  } catch (error) {
    if (!(error instanceof UnreadableFile)) throw error;
    return readDocumentText(await bridgeRead(path), progress);
  }
}

function baseName(path: string): string {
  return path.slice(path.lastIndexOf('/') + 1);
}

/** A file URL as a local path: "file://" stripped, percent-escapes decoded. */
export function pathFromFileUrl(url: string): string {
  return decodeURIComponent(url.replace(/^file:\/\//, ''));
}

/** The file the application was launched with, and its text being read. */
export interface LaunchFile {
  url: string;
  text: Promise<string>;
}

let launchFile: Promise<LaunchFile | null> | null = null;
let launchFileTaken = false;

/**
 * The launch file's address as the host gave it with the main window's first document, so the
 * page knows at once that it opens on a project; null in any other document.
 */
export function launchUrlGiven(): string | null {
  const given = (globalThis as { __QUILLORY_LAUNCH_URL__?: unknown }).__QUILLORY_LAUNCH_URL__;
  return typeof given === 'string' && given !== '' ? given : null;
}

/**
 * The file the application was launched with, its reading begun the first time this is asked
 * (later calls share it). The page asks as soon as its script runs, so that the host reads a long
 * project while the page renders its first frame; null when there is none, or once it has been
 * taken.
 */
export function readLaunchFile(): Promise<LaunchFile | null> {
  if (launchFileTaken) return Promise.resolve(null);
  if (launchFile) return launchFile;
  // Which file it is, the document was told or the bridge says; its text is then asked of the
  // host's scheme (a file the scheme does not serve is read through the bridge, which reports
  // what went wrong).
  const withText = (url: string): LaunchFile => {
    const text = hostReadLaunchFileText().catch(() =>
      invoke('fs_read_text_file', { path: pathFromFileUrl(url) }),
    );
    // Reported when it is used, by openFromUrl.
    text.catch(() => undefined);
    return { url, text };
  };
  const given = launchUrlGiven();
  launchFile = given
    ? Promise.resolve(withText(given))
    : invoke('deep_link_get_current', {})
        .then((urls) =>
          Array.isArray(urls) && typeof urls[0] === 'string' ? withText(urls[0]) : null,
        )
        .catch(() => null);
  return launchFile;
}

/** The launch file for the first showing of the planner; afterwards its text is let go. */
export function takeLaunchFile(): Promise<LaunchFile | null> {
  const file = readLaunchFile();
  launchFileTaken = true;
  launchFile = null;
  return file;
}

/** What the writer is told when a document is refused: why, when it is too large to open. */
function failureMessage(failure: ReadDocumentFailure): string {
  return failure.reason === 'too-large' ? failure.message : OPEN_FAILED_MESSAGE;
}

export class FileCommands {
  /** The command waiting behind the unsaved-changes question. */
  private pending: Command | null = null;
  /** One save at a time: a second request while the first runs joins it. */
  private saving: Promise<boolean> | null = null;

  constructor(private readonly ws: Workspace) {
    void readLaunchFile();
  }

  private get state() {
    return this.ws.state;
  }

  // ---- asking first --------------------------------------------------------------------------

  /**
   * Run `command`, or first ask what to do with unsaved changes. With no project open, a working
   * copy left in storage that its file lacks (a restart shows the planner closed) is asked about
   * too when `stored` says so: the writer's own New, Open, template and demo choices.
   */
  async guarded(
    variant: UnsavedVariant,
    command: Command,
    options: { stored?: boolean } = {},
  ): Promise<void> {
    // Text still waiting in an editor is a change like any other: it is asked about too.
    this.ws.flushEditors();
    if (this.state.open) {
      if (!this.state.unsaved) {
        await command();
        return;
      }
      this.pending = command;
      this.ws.showDialog({ kind: 'unsaved', variant });
      return;
    }
    const stored = options.stored ? await storedWorkingCopy() : null;
    if (!stored?.unsaved) {
      await command();
      return;
    }
    this.pending = command;
    this.ws.showDialog({ kind: 'unsaved', variant, project: stored.name });
  }

  /** A choice of the writer's that replaces the project: asks about a stored working copy too. */
  private openingChoice(command: Command): Promise<void> {
    return this.guarded('opening', command, { stored: true });
  }

  async resolveUnsaved(choice: UnsavedChoice): Promise<void> {
    const dialog = this.state.dialog;
    const command = this.pending;
    this.ws.showDialog(null);
    if (choice === 'cancel' || !command) {
      this.pending = null;
      return;
    }
    if (choice === 'save') {
      // A working copy the closed page was asked about comes back first, to be saved.
      if (!this.state.open) await restoreStoredProject(this.ws);
      await this.save();
      // A cancelled or failed save keeps the question open rather than dropping the work.
      if (this.state.unsaved && dialog?.kind === 'unsaved') {
        this.ws.showDialog(dialog);
        return;
      }
    } else {
      this.ws.store.update('view', { unsaved: false });
    }
    this.pending = null;
    await command();
  }

  // ---- closing the window ----------------------------------------------------------------------

  async requestWindowClose(): Promise<void> {
    this.ws.flushEditors();
    if (this.state.open && this.state.unsaved) {
      this.ws.showDialog({ kind: 'window-close' });
      return;
    }
    await this.destroyWindow();
  }

  async resolveWindowClose(choice: UnsavedChoice): Promise<void> {
    this.ws.showDialog(null);
    if (choice === 'cancel') return;
    if (choice === 'save') {
      await this.save();
      if (this.state.unsaved) {
        this.ws.showDialog({ kind: 'window-close' });
        return;
      }
    }
    await this.destroyWindow();
  }

  private async destroyWindow(): Promise<void> {
    writeWaitingRegistry();
    await invoke('window_destroy', {}).catch(() => undefined);
  }

  // ---- saving --------------------------------------------------------------------------------

  /**
   * The document as it stands now, as text made piece by piece while the host writes it: a
   * long project is serialised and sent in short tasks instead of one long pause. The project's
   * objects are never changed in place, so later edits cannot reach the text being written.
   */
  private async documentText(): Promise<Iterable<string>> {
    this.ws.flushEditors();
    const boards = this.ws.syncBoardList();
    return serialiseDocumentInPieces(await projectDocument(this.state, boards));
  }

  /** Clear the unsaved flag only when nothing changed while the file was being written. */
  private markSaved(
    seen: { board: PlannerBoard | null; records: ProjectRecords },
    extra: { binding?: FileBinding; demo?: boolean } = {},
  ): void {
    const unchanged = this.state.board === seen.board && this.state.records === seen.records;
    this.ws.store.update('view', { ...extra, ...(unchanged ? { unsaved: false } : {}) });
  }

  save(): Promise<boolean> {
    this.saving ??= this.runSave().finally(() => {
      this.saving = null;
    });
    return this.saving;
  }

  saveAs(): Promise<boolean> {
    this.saving ??= this.runSaveAs().finally(() => {
      this.saving = null;
    });
    return this.saving;
  }

  private async runSave(): Promise<boolean> {
    if (!this.state.open) return false;
    this.ws.flushEditors();
    const path = this.state.binding?.path;
    if (!this.state.demo && path) {
      const seen = { board: this.state.board, records: this.state.records };
      if (await hostWriteToPath(await this.documentText(), path)) {
        this.markSaved(seen);
        return true;
      }
    }
    return this.runSaveAs();
  }

  private async runSaveAs(): Promise<boolean> {
    if (!this.state.open) return false;
    this.ws.flushEditors();
    const seen = { board: this.state.board, records: this.state.records };
    const text = await this.documentText();
    const first = this.state.boards[0] ?? this.state.board;
    // A bound file the host no longer lets the page write (it was chosen before a restart) is
    // offered again, where it is.
    const saved = await hostSaveFile(
      text,
      this.state.binding?.path ?? suggestedFileName(first?.name),
    );
    if (!saved) return false;
    this.markSaved(seen, { binding: { path: saved.path, name: saved.name }, demo: false });
    return true;
  }

  // ---- replacing the project -----------------------------------------------------------------

  private openBoardIds(): string[] {
    return this.state.boards.map((board) => board.id);
  }

  private discardOpenProject(): void {
    discardProject(this.state.namespace, this.openBoardIds());
  }

  /**
   * The files of the project being replaced (the open one, or the one a restart left in
   * storage) go, except those of boards the incoming project keeps; queued before anything the
   * incoming project writes, so none of its files is removed after it was written.
   */
  private async releaseProjectFiles(keepBoardIds: readonly string[]): Promise<void> {
    const ids = this.state.open ? this.openBoardIds() : await storedProjectBoardIds();
    discardProjectFiles(ids, keepBoardIds);
  }

  /** Steps shared by New Project and New from template once the boards exist. */
  private async startProject(boards: PlannerBoard[], records: ProjectRecords): Promise<void> {
    const ids = boards.map((board) => board.id);
    await this.releaseProjectFiles(ids);
    dropBeatSnapshots();
    sweepStrays(ids[0], ids);
    sweepPhotos(ids);
    removeStorage(PROJECT_CLOSED_KEY);
    await this.ws.present({
      boards,
      activeId: ids[0],
      records,
      binding: null,
      demo: false,
      chapterView: false,
    });
  }

  newProject(): Promise<void> {
    return this.openingChoice(() => this.startProject([newProjectBoard()], emptyRecords()));
  }

  newProjectFromTemplate(templateId: string): Promise<void> {
    const found = findTemplate(templateId);
    if (!found) return Promise.resolve();
    return this.openingChoice(async () => {
      this.discardOpenProject();
      const built = buildTemplateProject(found.template, found.category.id);
      await this.startProject(built.boards, {
        ...emptyRecords(),
        chapterActMap: built.chapterActMap,
      });
    });
  }

  /** Take a read document: the old project's storage goes, the document's is written. */
  private async takeDocument(read: ReadDocumentSuccess, binding: FileBinding): Promise<void> {
    const { effects } = read;
    await this.releaseProjectFiles(read.project.planners.map((board) => board.id));
    this.discardOpenProject();
    // The document's own version lists (if it carries any) are written below.
    dropBeatSnapshots();
    for (const write of effects.storage) storeJson(write.key, write.value);
    for (const write of effects.files) void writeDataFile(write.file, write.value);
    removeStorage(PROJECT_CLOSED_KEY);
    await this.ws.present({
      boards: read.project.planners,
      activeId: read.activeBoard.id,
      records: recordsOf(read.project),
      binding,
      demo: false,
      collaborator: read.collaborator,
      baseSnapshot: read.baseSnapshot,
    });
  }

  open(): Promise<void> {
    return this.openingChoice(async () => {
      const path = await hostChooseProjectFile();
      if (path === null) return;
      const name = baseName(path);
      let read: ReadDocumentResult;
      try {
        read = await this.reading(name, (progress) => readChosenFile(path, progress));
      } catch (error) {
        // The chosen file could not be read: the host's message names it and says why.
        this.ws.showMessage(
          error instanceof HostReadError && error.message ? error.message : OPEN_FAILED_MESSAGE,
        );
        if (!(error instanceof HostReadError)) console.error('Open error:', error);
        return;
      }
      if (!read.ok) {
        this.ws.showMessage(failureMessage(read));
        return;
      }
      await this.takeDocument(read, { path, name });
    });
  }

  /** Run a read of the document `name`, its progress shown while it lasts. */
  private async reading<T>(name: string, read: (progress: ReadProgress) => Promise<T>): Promise<T> {
    this.ws.showReading({ name, fraction: 0 });
    try {
      return await read((fraction) => this.ws.showReading({ name, fraction }));
    } finally {
      this.ws.showReading(null);
    }
  }

  /**
   * A file the application was asked to open (at launch or while running); `text` is its text
   * when reading it has already begun.
   */
  openFromUrl(url: string, text?: Promise<string>): Promise<void> {
    return this.guarded('opening', async () => {
      try {
        const path = pathFromFileUrl(url);
        const read = await this.reading(baseName(path), async (progress) => {
          if (!text) return readChosenFile(path, progress);
          const content = await text;
          performance.mark(OPEN_MARKS.fileRead);
          return readDocumentText(content, progress);
        });
        performance.mark(OPEN_MARKS.documentRead);
        if (!read.ok) {
          console.error('Deep-link file open error:', read.message);
          this.ws.showMessage(failureMessage(read));
          return;
        }
        await this.takeDocument(read, { path, name: baseName(path) });
        performance.mark(OPEN_MARKS.boardShown);
        requestAnimationFrame(() =>
          setTimeout(() => performance.mark(OPEN_MARKS.boardAnswered), 0),
        );
      } catch (error) {
        console.error('Deep-link file open error:', error);
        this.ws.showMessage(OPEN_FAILED_MESSAGE);
      }
    });
  }

  closeProject(): Promise<void> {
    return this.guarded('closing', async () => {
      if (!this.state.open) return;
      await this.releaseProjectFiles([]);
      dropBeatSnapshots();
      this.discardOpenProject();
      sweepStrays(null, []);
      removeStorage(REGISTRY_KEY);
      storeText(PROJECT_CLOSED_KEY, '1');
      this.ws.enterClosed();
    });
  }

  loadDemo(index: number): Promise<void> {
    return this.openingChoice(async () => {
      let project;
      try {
        project = demoProject(await loadDemoData(index));
      } catch (error) {
        console.error('Demo load error:', error);
      }
      if (!project) return;
      const { boards, records } = project;
      const ids = boards.map((board) => board.id);
      const ns = ids[0];
      await this.releaseProjectFiles(ids);
      dropBeatSnapshots();
      this.discardOpenProject();
      sweepStrays(ns, ids);
      sweepPhotos(ids);
      removeStorage(PROJECT_CLOSED_KEY);
      writeProjectRecords(ns, records);
      // The built-in texts replace whatever an earlier visit to this demo left in its files.
      for (const board of boards) writeBoardFiles(board, ['stackNotes']);
      await this.ws.present({ boards, activeId: ns, records, binding: null, demo: true });
    });
  }
}
