// The planner page's state: the open project (or none) and everything the page shows about it.
import type { CollaboratorRecord, PlannerBoard, ProjectRecords } from '../../model';
import type { SidePanel } from '../logic/sidePanels';

export interface FileBinding {
  /** Where Save writes; null while the project has a name but no path (never in the host). */
  path: string | null;
  /** Shown in the window title and above the board. */
  name: string;
}

/** What an undo step puts back. */
export interface UndoRestore {
  board: PlannerBoard;
  boards?: PlannerBoard[];
  records?: ProjectRecords;
  namespace?: string | null;
  activeTrack?: number | null;
}

/**
 * An undo step, taken before a structural change of the shown board. `restore` is given the
 * state as it is now, so a step can put back only what it kept (Stack Mode keeps the board's
 * arrays and the records that point into it, not the text typed since).
 */
export interface UndoEntry {
  boardId: string;
  restore(state: WorkspaceState): UndoRestore | null;
}

export type UnsavedVariant = 'closing' | 'opening';

/** The one dialog the page shows at a time. */
export type WorkspaceDialog =
  | { kind: 'unsaved'; variant: UnsavedVariant }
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
  undo: UndoEntry[];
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

export function emptyRecords(): ProjectRecords {
  return {
    charProfiles: {},
    charNotes: {},
    locationProfiles: {},
    charColors: {},
    storyQuestions: [],
    plantPayoffs: [],
    cmmState: { groups: [], links: [] },
    charRelTree: { relationships: [], charTitles: {}, nodePositions: {}, clusters: [] },
    charPhotos: {},
    snapshots: [],
    customTemplates: [],
    chapterActMap: {},
    storyDateZones: [],
    knowledgeItems: [],
    charBios: {},
    charFacts: {},
    charBackstory: {},
    extraChars: [],
    extraLocations: [],
  };
}

export function closedState(base?: Partial<WorkspaceState>): WorkspaceState {
  return {
    open: false,
    loading: false,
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
    undo: [],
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

export const MAX_UNDO = 10;
