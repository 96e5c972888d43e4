// Stack Mode's controller: the view state of the shown board (lanes collapsed, stacks expanded,
// card view, the drag in hand…) and every operation, run through the workspace so that each
// change is autosaved and can be undone.
import { useSyncExternalStore } from 'react';
import type { PlannerBoard, PlannerCard, ProjectRecords } from '../../model';
import { beatCount } from '../../model';
import type { Workspace } from '../../workspace';
import { plannerCards } from '../../workspace';
import type { DragSource, DropTarget, StackContext, StackModeState, StackView } from '../logic';
import { afterDrag, defaultIsEmpty, emptyView, resolveDrop } from '../logic';
import type { CardView } from './layout';

export type StackConfirm =
  | { kind: 'remove-track'; start: number; title: string }
  | { kind: 'move-to-board'; slot: number; targetId: string };

export interface StackUi {
  /** The board these settings belong to; a switch of boards starts afresh. */
  boardId: string | null;
  view: Omit<StackView, 'activeTrack'>;
  cardView: CardView;
  starterBar: boolean;
  drawerOpen: boolean;
  probeOpen: boolean;
  hovered: number | null;
  /** A card the page has just brought into view, briefly highlighted. */
  reveal: { slot: number; highlight: boolean; serial: number } | null;
  editingMarker: string | null;
  renamingTrack: number | null;
  moveMenuSlot: number | null;
  confirm: StackConfirm | null;
  drag: DragSource | null;
}

function initialUi(boardId: string | null, keep?: StackUi): StackUi {
  const { activeTrack: _unused, ...view } = emptyView();
  void _unused;
  return {
    boardId,
    view,
    // The card view and the bars are the writer's preference, kept across boards.
    cardView: keep?.cardView ?? 'full',
    starterBar: keep?.starterBar ?? true,
    drawerOpen: keep?.drawerOpen ?? true,
    probeOpen: false,
    hovered: null,
    reveal: null,
    editingMarker: null,
    renamingTrack: null,
    moveMenuSlot: null,
    confirm: null,
    drag: null,
  };
}

const NEXT_VIEW: Record<CardView, CardView> = { full: 'mini', mini: 'compact', compact: 'full' };

export class StackController {
  private ui: StackUi;
  private readonly listeners = new Set<() => void>();
  private revealSerial = 0;
  readonly context: StackContext = { now: () => Date.now(), isEmpty: defaultIsEmpty };
  private readonly stopWatching: () => void;

  constructor(readonly ws: Workspace) {
    this.ui = initialUi(ws.state.board?.id ?? null);
    // A board switch (or a project loaded) starts the view afresh; an undo that removed stacks
    // leaves the expanded set without them.
    this.stopWatching = ws.store.subscribe((next) => {
      const id = next.board?.id ?? null;
      if (id !== this.ui.boardId) {
        this.ui = initialUi(id, this.ui);
        this.emit();
      } else if (next.board) {
        const board = next.board;
        const kept = this.ui.view.expandedStacks.filter((slot) => beatCount(board, slot) > 0);
        if (kept.length !== this.ui.view.expandedStacks.length) {
          this.set({ view: { ...this.ui.view, expandedStacks: kept } });
        }
      }
    });
  }

  dispose(): void {
    this.stopWatching();
  }

  // ---- the store the components read ---------------------------------------------------------

  getUi = (): StackUi => this.ui;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private emit(): void {
    for (const listener of [...this.listeners]) listener();
  }

  set(patch: Partial<StackUi>): void {
    this.ui = { ...this.ui, ...patch };
    this.emit();
  }

  // ---- state and operations -------------------------------------------------------------------

  /** The state the operations work on; null while no board is shown. */
  state(): StackModeState<ProjectRecords> | null {
    const { board, records, activeTrack } = this.ws.state;
    if (!board) return null;
    return { board, records, view: { ...this.ui.view, activeTrack } };
  }

  private keepView(view: StackView): void {
    const { activeTrack, ...rest } = view;
    if (activeTrack !== this.ws.state.activeTrack) this.ws.setActiveTrack(activeTrack);
    const current = this.ui.view;
    if (
      rest.collapsedTracks !== current.collapsedTracks ||
      rest.expandedStacks !== current.expandedStacks ||
      rest.lastTappedStack !== current.lastTappedStack
    ) {
      this.set({ view: rest });
    }
  }

  /**
   * Run an operation through the workspace, which keeps it as an undo step when it changes the
   * board or the records. `amend` adds an automatic follow-up (the cells a drag's end adds) to
   * the step just taken instead of making a step of its own.
   */
  run(
    operation: (state: StackModeState<ProjectRecords>) => StackModeState<ProjectRecords>,
    options: {
      undoable?: boolean;
      amend?: boolean;
      otherBoard?: PlannerBoard;
      automatic?: boolean;
    } = {},
  ): StackModeState<ProjectRecords> | null {
    const before = this.state();
    if (!before) return null;
    let next = before;
    this.ws.editBoard(
      (state) => {
        next = operation({ ...state, view: before.view });
        return { board: next.board, records: next.records };
      },
      {
        undoable: options.amend ? 'amend' : options.undoable !== false,
        // Read after the operation ran: a move learns the board it rewrote as it runs.
        get otherBoard() {
          return options.otherBoard;
        },
        automatic: options.automatic,
      },
    );
    this.keepView(next.view);
    return next;
  }

  /** View-only changes: nothing saved, nothing to undo. */
  runView(
    operation: (state: StackModeState<ProjectRecords>) => StackModeState<ProjectRecords>,
  ): void {
    const before = this.state();
    if (before) this.keepView(operation(before).view);
  }

  // ---- dragging -------------------------------------------------------------------------------

  beginDrag(source: DragSource): void {
    this.set({ drag: source });
  }

  /** A drop: the resolver's new state, the empty-cell rule left for the end of the drag. */
  drop(source: DragSource, target: DropTarget): void {
    let landed: number | null = null;
    let card: PlannerCard | null = null;
    this.run((state) => {
      const result = resolveDrop(state, source, target, {
        context: this.context,
        dragInProgress: true,
      });
      landed = result.slot;
      card = result.cardToCache;
      return result.state;
    });
    if (card) {
      const cache = plannerCards();
      if (!cache.has((card as PlannerCard).id)) cache.put(card);
    }
    if (landed !== null) this.set({ hovered: landed });
  }

  /** The drag is over (dropped or not): cells the drop used up are added back now. */
  endDrag(): void {
    if (this.ui.drag) this.set({ drag: null });
    this.run((state) => afterDrag(state, this.context), { amend: true, automatic: true });
  }

  // ---- view -----------------------------------------------------------------------------------

  cycleCardView(): void {
    this.set({ cardView: NEXT_VIEW[this.ui.cardView] });
  }

  toggleCompact(): void {
    this.set({ cardView: this.ui.cardView === 'compact' ? 'full' : 'compact' });
  }

  toggleStarterBar(): void {
    this.set({ starterBar: !this.ui.starterBar });
  }

  /** Scroll a card into view (and briefly highlight it, for a search result). */
  reveal(slot: number, highlight = false): void {
    this.revealSerial += 1;
    this.set({ reveal: { slot, highlight, serial: this.revealSerial } });
  }
}

export function useStackUi<T>(controller: StackController, select: (ui: StackUi) => T): T {
  return useSyncExternalStore(controller.subscribe, () => select(controller.getUi()));
}
