// The named operations the board's controls call: each one runs a pure operation through the
// controller, which keeps the undo step and hands the change to the workspace.
import type { PlannerBoard, PlannerCard } from '../../model';
import { trackGroups } from '../../model';
import {
  activateTrack,
  addBeatToHoveredStack,
  addCellAtLaneEnd,
  addMarkerAtEnd,
  addSceneAfter,
  addSceneBefore,
  addTrack,
  clearSlot,
  clickCardIn,
  collapseAllStacks,
  cycleMarkerColour,
  deleteCell,
  duplicateStack,
  expandAllStacks,
  insertBeatCard,
  moveStackToBoard,
  removeBeatCard,
  removeMarker,
  removeTrack,
  renameMarker,
  renameTrack,
  setBeatExcluded,
  tapCard,
  toggleStackExpanded,
  toggleTrackCollapsed,
} from '../logic';
import type { StackController } from './controller';

export class StackActions {
  constructor(private readonly c: StackController) {}

  // ---- tracks ---------------------------------------------------------------------------------

  addTrack(): void {
    if (this.c.ws.state.chapterView) return;
    const next = this.c.run((state) => addTrack(state, this.c.context));
    const active = next?.view.activeTrack;
    if (next && active !== null && active !== undefined) {
      const group = trackGroups(next.board)[active];
      if (group) this.c.reveal(group.start);
    }
  }

  renameTrack(start: number, title: string): void {
    this.c.set({ renamingTrack: null });
    this.c.run((state) => renameTrack(state, start, title));
  }

  removeTrack(start: number): void {
    this.c.set({ confirm: null });
    this.c.run((state) => removeTrack(state, start));
  }

  toggleTrack(key: number): void {
    this.c.runView((state) => toggleTrackCollapsed(state, key));
  }

  activateTrack(groupIndex: number): void {
    this.c.runView((state) => activateTrack(state, groupIndex));
  }

  addCell(groupIndex: number, kind: 'blank' | 'empty'): void {
    this.c.run((state) => addCellAtLaneEnd(state, groupIndex, kind, this.c.context));
  }

  // ---- cards and stacks ------------------------------------------------------------------------

  tap(slot: number): void {
    this.c.runView((state) => tapCard(state, slot));
  }

  /** A card clicked in from the starter bar or the drawer. */
  clickIn(card: PlannerCard): void {
    let landed: number | null = null;
    this.c.run((state) => {
      const result = clickCardIn(state, { cardId: card.id, card }, this.c.context);
      landed = result.slot;
      return result.state;
    });
    if (landed !== null) this.c.reveal(landed);
  }

  clearSlot(slot: number): void {
    this.c.run((state) => clearSlot(state, slot, this.c.context));
  }

  deleteCell(slot: number): void {
    this.c.run((state) => deleteCell(state, slot, this.c.context));
  }

  duplicate(slot: number): void {
    this.c.run((state) => duplicateStack(state, slot, this.c.context));
  }

  toggleStack(slot: number): void {
    this.c.runView((state) => toggleStackExpanded(state, slot));
  }

  expandAll(): void {
    this.c.runView(expandAllStacks);
  }

  collapseAll(): void {
    this.c.runView(collapseAllStacks);
  }

  insertBeat(slot: number, index: number): void {
    this.c.run((state) => insertBeatCard(state, slot, index));
  }

  removeBeat(slot: number, beat: number): void {
    this.c.run((state) => removeBeatCard(state, slot, beat));
  }

  setExcluded(slot: number, beat: number, excluded: boolean): void {
    this.c.run((state) => setBeatExcluded(state, slot, beat, excluded));
  }

  /** Move the stack to another board's "Orphan Scenes", once the writer confirmed. */
  moveToBoard(slot: number, targetId: string): void {
    this.c.set({ confirm: null, moveMenuSlot: null });
    const target = this.c.ws.syncBoardList().find((b) => b.id === targetId);
    if (!target) return;
    // The move runs inside the workspace's change, so the step records how it moved the cards;
    // the other board it rewrites is known only once it has run.
    let moved: PlannerBoard | undefined;
    this.c.run(
      (state) => {
        const result = moveStackToBoard(state, slot, target, this.c.context);
        if (!result) return state;
        moved = result.target;
        return result.state;
      },
      {
        get otherBoard() {
          return moved;
        },
      },
    );
  }

  // ---- host menu commands -----------------------------------------------------------------------

  addSceneBefore(): void {
    this.placeBlank((state) => addSceneBefore(state, this.c.getUi().hovered, this.c.context));
  }

  addSceneAfter(): void {
    this.placeBlank((state) => addSceneAfter(state, this.c.getUi().hovered, this.c.context));
  }

  private placeBlank(
    operation: Parameters<StackController['run']>[0] extends (s: infer S) => unknown
      ? (state: S) => { state: S; slot: number }
      : never,
  ): void {
    let landed: number | null = null;
    this.c.run((state) => {
      const result = operation(state);
      landed = result.slot;
      return result.state;
    });
    if (landed !== null) this.c.reveal(landed);
  }

  addBeatToStack(): void {
    const hovered = this.c.getUi().hovered;
    if (hovered === null) return;
    this.c.run((state) => addBeatToHoveredStack(state, hovered));
  }

  // ---- story markers -----------------------------------------------------------------------------

  addMarkerAtEnd(): void {
    let id: string | null = null;
    this.c.run((state) => {
      const result = addMarkerAtEnd(state, this.c.context);
      id = result.markerId;
      return result.state;
    });
    if (id) this.c.set({ editingMarker: id });
  }

  renameMarker(id: string, label: string): void {
    this.c.set({ editingMarker: null });
    this.c.run((state) => renameMarker(state, id, label));
  }

  cycleMarkerColour(id: string): void {
    this.c.run((state) => cycleMarkerColour(state, id));
  }

  removeMarker(id: string): void {
    this.c.run((state) => removeMarker(state, id));
  }
}
