// The planner page's state: the open project (or none) and everything the page shows about it.
import { emptyRecords } from '../../model';
import type { CollaboratorRecord, HistoryStep, PlannerBoard, ProjectRecords } from '../../model';
import type { SidePanel } from '../logic/sidePanels';

export interface FileBinding {
  /** Where Save writes; null while the project has a name but no path (never in the host). */
  path: string | null;
  /** Shown in the window title and above the board. */
  name: string;
}

/**
 * One step of the project history. A board step takes back exactly what a change of the shown
 * board (and the records with it) altered; a project step puts back a project that was replaced
 * as a whole (Clear All).
 */
export type UndoStep =
  | { kind: 'board'; step: HistoryStep; activeTrack: number | null }
  | {
      kind: 'project';
      boardId: string;
      board: PlannerBoard;
      boards: PlannerBoard[];
      records: ProjectRecords;
      namespace: string | null;
    };

export type UnsavedVariant = 'closing' | 'opening';

/** The one dialog the page shows at a time. */
export type WorkspaceDialog =
  /** `project` names a working copy in storage the closed page is asking about. */
  | { kind: 'unsaved'; variant: UnsavedVariant; project?: string }
  | { kind: 'window-close' }
  | { kind: 'delete-board'; boardId: string; name: string }
  | { kind: 'clear-all' }
  | { kind: 'new-project' }
  | { kind: 'message'; text: string }
  | { kind: 'shortcuts' };

/** What the last change was, so persistence knows what to write. */
export type ChangeKind = 'edit' | 'boards' | 'records' | 'load' | 'close' | 'view';

export interface WorkspaceState {
  open: boolean;
  /** True while a document, demo or board is being put in place. */
  loading: boolean;
  /** A document being read from its file, and how far (0 to 1). */
  reading: { name: string; fraction: number } | null;
  /** The project's boards as stored; the shown board's edits reach this list 300 ms later. */
  boards: PlannerBoard[];
  /** The shown board, padded for display; null in the closed state. */
  board: PlannerBoard | null;
  namespace: string | null;
  records: ProjectRecords;
  binding: FileBinding | null;
  demo: boolean;
  collaborator: CollaboratorRecord | null;
  baseSnapshot: Record<string, unknown> | null;
  unsaved: boolean;
  chapterView: boolean;
  documentView: boolean;
  activeTrack: number | null;
  /** The project history, oldest first: ten steps at most, cleared on a board switch. */
  history: UndoStep[];
  panels: SidePanel[];
  dialog: WorkspaceDialog | null;
  /** The board whose name field is open for renaming (a new board opens it at once). */
  renamingBoardId: string | null;
  /** The rename field starts empty for a board just added. */
  renameFresh: boolean;
  boardsPopupOpen: boolean;
  snapshotsOpen: boolean;
  recents: string[];
  quotaNotice: boolean;
  lastChange: ChangeKind;
}

export function closedState(base?: Partial<WorkspaceState>): WorkspaceState {
  return {
    open: false,
    loading: false,
    reading: null,
    boards: [],
    board: null,
    namespace: null,
    records: emptyRecords(),
    binding: null,
    demo: false,
    collaborator: null,
    baseSnapshot: null,
    unsaved: false,
    chapterView: false,
    documentView: false,
    activeTrack: null,
    history: [],
    panels: [],
    dialog: null,
    renamingBoardId: null,
    renameFresh: false,
    boardsPopupOpen: false,
    snapshotsOpen: false,
    recents: [],
    quotaNotice: false,
    lastChange: 'close',
    ...base,
  };
}

export { emptyRecords };
