// The planner page's named actions on its store: loading a project into the page, edits of the
// shown board, boards, modes and panels. File commands and start-up build on these.
import {
  CardCache,
  HISTORY_DEPTH,
  amendStep,
  captureMoves,
  defaultActiveTrack,
  historyStep,
  newProjectBoard,
  projectKeys,
  revertStep,
  trackGroups,
} from '../../model';
import type { BoardMove, BoardState, PlannerBoard, ProjectRecords } from '../../model';
import { contentUrl } from '../../../shell';
import {
  addTrack,
  addedBoard,
  boardsAfterDelete,
  clearTrack,
  committedName,
  mergeShownBoard,
  reorderBoards,
  withRecent,
} from '../logic/boards';
import { toggleSidePanel } from '../logic/sidePanels';
import type { SidePanel } from '../logic/sidePanels';
import { showBoard } from '../storage/showBoard';
import type { ShowBoardOptions } from '../storage/showBoard';
import { removeKeys, writeRegistry } from '../storage/workingStorage';
import { WorkspaceStore } from './store';
import { closedState, emptyRecords } from './workspaceState';
import type { FileBinding, UndoStep, WorkspaceDialog, WorkspaceState } from './workspaceState';

/** The process-wide card cache: built-in cards always, service cards fetched on demand. */
let sharedCards: CardCache | null = null;
export function plannerCards(): CardCache {
  sharedCards ??= new CardCache((path, init) => fetch(contentUrl(path), init));
  return sharedCards;
}

/** What a load puts in place besides the boards. */
export interface PresentInput {
  boards: PlannerBoard[];
  activeId: string;
  records: ProjectRecords;
  binding: FileBinding | null;
  demo: boolean;
  collaborator?: WorkspaceState['collaborator'];
  baseSnapshot?: WorkspaceState['baseSnapshot'];
  chapterView?: boolean;
  show?: ShowBoardOptions;
  /** The working copy comes back with changes its file does not have yet. */
  unsaved?: boolean;
}

export type Mode = 'stack' | 'chapter' | 'document';

/** How long after a load began changes still count as part of the load. */
const LOAD_SETTLE_MS = 600;
/** How long the in-memory board list trails the shown board. */
const BOARD_LIST_DELAY_MS = 300;

export class Workspace {
  readonly store: WorkspaceStore;
  private settleTimer: ReturnType<typeof setTimeout> | null = null;
  private settling = false;
  private listTimer: ReturnType<typeof setTimeout> | null = null;

  constructor(initial: WorkspaceState = closedState()) {
    this.store = new WorkspaceStore(initial);
  }

  get state(): WorkspaceState {
    return this.store.getState();
  }

  // ---- the flush hook ----------------------------------------------------------------------------

  private readonly flushers = new Set<() => void>();

  /**
   * An open editor registers how to commit the text typed into it that it has not handed over
   * yet (a debounce still waiting). The workspace calls every one before anything reads or
   * replaces the project: Save, Save As, Close, closing the window, switching boards or modes,
   * putting another project in place, leaving the page. Returns the function that unregisters.
   */
  registerFlush(flush: () => void): () => void {
    this.flushers.add(flush);
    return () => this.flushers.delete(flush);
  }

  /** Commit every open editor's pending text now. */
  flushEditors(): void {
    for (const flush of [...this.flushers]) {
      try {
        flush();
      } catch (error) {
        // One editor failing must not keep the others' text from being committed.
        console.error('Editor flush error:', error);
      }
    }
  }

  dispose(): void {
    if (this.settleTimer) clearTimeout(this.settleTimer);
    if (this.listTimer) clearTimeout(this.listTimer);
  }

  // ---- loading and closing -------------------------------------------------------------------

  /** Put a project on the page: its active board shown, the rest in the list, nothing unsaved. */
  async present(input: PresentInput): Promise<void> {
    this.flushEditors();
    const began = Date.now();
    this.store.update('view', { loading: true });
    const stored = input.boards.find((b) => b.id === input.activeId) ?? input.boards[0];
    let board: PlannerBoard;
    try {
      board = await showBoard(stored, plannerCards(), input.show);
    } finally {
      this.store.update('view', { loading: false });
    }
    this.store.update('load', {
      open: true,
      boards: input.boards,
      board,
      namespace: input.boards[0].id,
      records: input.records,
      binding: input.binding,
      demo: input.demo,
      collaborator: input.collaborator ?? null,
      baseSnapshot: input.baseSnapshot ?? null,
      unsaved: input.unsaved ?? false,
      history: [],
      activeTrack: defaultActiveTrack(trackGroups(board)),
      renamingBoardId: null,
      ...(input.chapterView === undefined
        ? {}
        : { chapterView: input.chapterView, documentView: false }),
    });
    // Adjustments the page makes to a board it has just shown (automatic edits) do not count
    // as the writer's changes for a moment after the load began; the writer's own edits always do.
    this.settling = true;
    if (this.settleTimer) clearTimeout(this.settleTimer);
    this.settleTimer = setTimeout(
      () => {
        this.settleTimer = null;
        this.settling = false;
      },
      Math.max(0, LOAD_SETTLE_MS - (Date.now() - began)),
    );
  }

  /** The closed state: no project, no panels; the page keeps its mode and recents. */
  enterClosed(): void {
    this.flushEditors();
    const { chapterView, recents, quotaNotice } = this.state;
    this.store.update('close', closedState({ chapterView, recents, quotaNotice }));
  }

  // ---- edits of the shown board --------------------------------------------------------------

  private boardState(): BoardState<ProjectRecords> | null {
    const { board, records } = this.state;
    return board ? { board, records } : null;
  }

  /**
   * Apply a change to the shown board (and the records that follow its cards). `automatic`
   * marks a change the page makes by itself (such as adding the empty cells every track keeps).
   * `undoable`: true keeps the change as an undo step; "amend" adds it to the newest step when
   * that step's change is the one just before (the cells a drag's end adds belong to its drop).
   */
  editBoard(
    change: (state: BoardState<ProjectRecords>) => BoardState<ProjectRecords>,
    options: {
      undoable?: boolean | 'amend';
      activeTrack?: number | null;
      automatic?: boolean;
      /** Another board of the project the change also rewrote (a stack moved there). */
      otherBoard?: PlannerBoard;
    } = {},
  ): void {
    const current = this.boardState();
    if (!current || this.state.loading) return;
    const { result: next, moves } = captureMoves(() => change(current));
    const unchanged = next.board === current.board && next.records === current.records;
    if (unchanged && !options.otherBoard) return;
    const counts = !(options.automatic && this.settling);
    const patch: Partial<WorkspaceState> = {
      board: next.board,
      unsaved: this.state.unsaved || counts,
    };
    const history = this.historyWith(current, next, moves, options);
    if (history) patch.history = history;
    if (options.activeTrack !== undefined) patch.activeTrack = options.activeTrack;
    if (options.otherBoard) {
      const other = options.otherBoard;
      patch.boards = this.syncBoardList().map((b) => (b.id === other.id ? other : b));
    }
    if (next.records !== current.records) {
      // References into the board moved with its cards: the records are written as well.
      this.store.update('records', { records: next.records });
    }
    this.store.update('edit', patch);
    this.scheduleListSync();
  }

  /** The history after a change; null when the change is not one to undo. */
  private historyWith(
    before: BoardState<ProjectRecords>,
    after: BoardState<ProjectRecords>,
    moves: BoardMove[],
    options: { undoable?: boolean | 'amend'; otherBoard?: PlannerBoard },
  ): UndoStep[] | null {
    const { history, activeTrack, boards } = this.state;
    if (options.undoable === 'amend') {
      const last = history[history.length - 1];
      const follows =
        last?.kind === 'board' &&
        last.step.after.board === before.board &&
        last.step.after.records === before.records;
      if (!follows) return null;
      return [...history.slice(0, -1), { ...last, step: amendStep(last.step, after, moves) }];
    }
    if (!options.undoable) return null;
    const other = options.otherBoard;
    const previousOther = other && boards.find((b) => b.id === other.id);
    const step = historyStep(
      before,
      after,
      moves,
      other && previousOther ? { before: previousOther, after: other } : undefined,
    );
    return [...history, { kind: 'board' as const, step, activeTrack }].slice(-HISTORY_DEPTH);
  }

  /**
   * Undo the newest step. A board step takes back exactly what its change altered: edits made
   * since (prose typed, records changed by their panels) stay.
   */
  undo(): void {
    const { history, open, board, records } = this.state;
    const entry = history[history.length - 1];
    if (!entry || !open || !board || this.state.loading) return;
    const rest = history.slice(0, -1);
    if (entry.kind === 'project') {
      if (entry.boardId !== board.id) {
        this.store.update('view', { history: rest });
        return;
      }
      this.store.update('records', { records: entry.records, namespace: entry.namespace });
      this.store.update('edit', {
        board: entry.board,
        boards: entry.boards,
        history: rest,
        unsaved: true,
        activeTrack: defaultActiveTrack(trackGroups(entry.board)),
      });
      this.scheduleListSync();
      return;
    }
    const { step } = entry;
    if (step.boardId !== board.id) {
      this.store.update('view', { history: rest });
      return;
    }
    const reverted = revertStep(step, { board, records });
    if (reverted.records !== records) this.store.update('records', { records: reverted.records });
    const other = step.otherBoard;
    const list = this.syncBoardList();
    const groups = trackGroups(reverted.board);
    this.store.update('edit', {
      board: reverted.board,
      boards:
        other && list.some((b) => b === other.after)
          ? list.map((b) => (b === other.after ? other.before : b))
          : list,
      history: rest,
      unsaved: true,
      activeTrack:
        entry.activeTrack !== null && entry.activeTrack < groups.length
          ? entry.activeTrack
          : defaultActiveTrack(groups),
    });
    this.scheduleListSync();
  }

  /**
   * A project record handed over by the feature that owns it; written under the namespace. Not
   * an undo step unless asked: the panels that edit records keep their own field-level undo.
   */
  setRecord<K extends keyof ProjectRecords>(
    name: K,
    value: ProjectRecords[K],
    options: { undoable?: boolean } = {},
  ): void {
    if (!this.state.open) return;
    if (options.undoable && this.state.board) {
      this.editBoard((state) => ({ ...state, records: { ...state.records, [name]: value } }), {
        undoable: true,
      });
      return;
    }
    this.store.update('records', {
      records: { ...this.state.records, [name]: value },
      unsaved: true,
    });
  }

  private scheduleListSync(): void {
    if (this.listTimer) clearTimeout(this.listTimer);
    this.listTimer = setTimeout(() => {
      this.listTimer = null;
      this.syncBoardList();
    }, BOARD_LIST_DELAY_MS);
  }

  /** Bring the in-memory board list up to date with the shown board now. */
  syncBoardList(): PlannerBoard[] {
    const { boards, board } = this.state;
    const merged = mergeShownBoard(boards, board);
    if (board && boards.find((b) => b.id === board.id) !== board) {
      this.store.update('view', { boards: merged });
    }
    return merged;
  }

  // ---- boards --------------------------------------------------------------------------------

  newBoard(): void {
    if (!this.state.open) return;
    this.flushEditors();
    const boards = this.syncBoardList();
    const added = addedBoard(boards.length);
    this.store.update('boards', {
      boards: [...boards, added],
      board: added,
      activeTrack: defaultActiveTrack(trackGroups(added)),
      history: [],
      renamingBoardId: added.id,
      renameFresh: true,
      unsaved: true,
      recents: withRecent(this.state.recents, added.id),
    });
  }

  async switchBoard(id: string): Promise<void> {
    const { board, open } = this.state;
    if (!open || !board || board.id === id) return;
    this.flushEditors();
    const boards = this.syncBoardList();
    const target = boards.find((b) => b.id === id);
    if (!target) return;
    writeRegistry(boards, id);
    const shown = await this.showLoading(target);
    this.store.update('boards', {
      boards,
      board: shown,
      history: [],
      activeTrack: defaultActiveTrack(trackGroups(shown)),
      recents: withRecent(this.state.recents, id),
    });
  }

  /** `target` made ready to show, the page marked as loading meanwhile (with `view` applied). */
  private async showLoading(
    target: PlannerBoard,
    view: Partial<WorkspaceState> = {},
  ): Promise<PlannerBoard> {
    this.store.update('view', { ...view, loading: true });
    try {
      return await showBoard(target, plannerCards());
    } finally {
      this.store.update('view', { loading: false });
    }
  }

  renameBoard(id: string, typed: string): void {
    const name = committedName(typed);
    this.store.update('view', { renamingBoardId: null });
    if (name === null || !this.state.open) return;
    if (this.state.board?.id === id) {
      if (this.state.board.name === name) return;
      this.editBoard((state) => ({ ...state, board: { ...state.board, name } }));
      return;
    }
    const boards = this.state.boards.map((b) => (b.id === id ? { ...b, name } : b));
    this.store.update('boards', { boards, unsaved: true });
  }

  startRename(id: string | null): void {
    this.store.update('view', { renamingBoardId: id, renameFresh: false });
  }

  async deleteBoard(id: string): Promise<void> {
    if (!this.state.open) return;
    this.flushEditors();
    const list = this.syncBoardList();
    const { boards, replacement } = boardsAfterDelete(list, id);
    const wasShown = this.state.board?.id === id;
    if (!wasShown) {
      this.store.update('boards', { boards, unsaved: true });
      return;
    }
    const shown = await this.showLoading(replacement ?? boards[0], { boards });
    this.store.update('boards', {
      boards,
      board: shown,
      history: [],
      activeTrack: defaultActiveTrack(trackGroups(shown)),
      unsaved: true,
    });
  }

  reorderBoards(draggedId: string, targetId: string): void {
    if (!this.state.open) return;
    const boards = reorderBoards(this.syncBoardList(), draggedId, targetId);
    this.store.update('boards', { boards, unsaved: true });
  }

  // ---- tracks ---------------------------------------------------------------------------------

  addTrack(): void {
    if (this.state.chapterView) return;
    let track: number | null = null;
    this.editBoard(
      (state) => {
        const added = addTrack(state);
        track = added.track;
        return added.state;
      },
      { undoable: true },
    );
    if (track !== null) this.store.update('view', { activeTrack: track });
  }

  setActiveTrack(track: number | null): void {
    this.store.update('view', { activeTrack: track });
  }

  clearTrack(): void {
    this.editBoard((state) => clearTrack(state, this.state.activeTrack), { undoable: true });
  }

  /** Clear All, once confirmed: one blank board, the old and new namespaces' records emptied. */
  clearAll(): void {
    const { open, namespace, board, records } = this.state;
    if (!open || !board) return;
    const fresh = newProjectBoard();
    // Undoing Clear All brings back the project's records under its old namespace too.
    const entry: UndoStep = {
      kind: 'project',
      boardId: fresh.id,
      board,
      boards: this.syncBoardList(),
      records,
      namespace,
    };
    removeKeys([...(namespace ? projectKeys(namespace) : []), ...projectKeys(fresh.id)]);
    this.store.update('records', {
      records: { ...emptyRecords(), snapshots: this.state.records.snapshots },
    });
    this.store.update('boards', {
      boards: [fresh],
      board: fresh,
      namespace: fresh.id,
      activeTrack: defaultActiveTrack(trackGroups(fresh)),
      history: [...this.state.history, entry].slice(-HISTORY_DEPTH),
      unsaved: true,
    });
  }

  // ---- modes, panels, dialogs ------------------------------------------------------------------

  setMode(mode: Mode): void {
    this.flushEditors();
    this.store.update('view', {
      chapterView: mode !== 'stack',
      documentView: mode === 'document',
    });
  }

  toggleSidePanel(panel: SidePanel): void {
    if (!this.state.open) return;
    this.store.update('view', { panels: toggleSidePanel(this.state.panels, panel) });
  }

  showDialog(dialog: WorkspaceDialog | null): void {
    this.store.update('view', { dialog });
  }

  /** Show how far a document being read has come; null when it is done. */
  showReading(reading: WorkspaceState['reading']): void {
    const shown = this.state.reading;
    // Whole per cents only: a read reports far more often than the page needs to redraw.
    const same =
      shown !== null &&
      reading !== null &&
      shown.name === reading.name &&
      Math.floor(shown.fraction * 100) === Math.floor(reading.fraction * 100);
    if (!same) this.store.update('view', { reading });
  }

  showMessage(text: string): void {
    this.showDialog({ kind: 'message', text });
  }

  setBoardsPopup(open: boolean): void {
    this.store.update('view', { boardsPopupOpen: open });
  }

  toggleSnapshots(): void {
    this.store.update('view', { snapshotsOpen: !this.state.snapshotsOpen });
  }

  setQuotaNotice(shown: boolean): void {
    this.store.update('view', { quotaNotice: shown });
  }
}

export function modeOf(state: Pick<WorkspaceState, 'chapterView' | 'documentView'>): Mode {
  if (state.documentView) return 'document';
  return state.chapterView ? 'chapter' : 'stack';
}
