// Stack Mode: the starter bar and view controls above the board, the board's canvas, and the
// board's dialogs. It registers its own commands (menu events, keys, buttons) while it is shown.
import { useEffect, useMemo, useState } from 'react';
import type { PlannerCard } from '../../model';
import { plannerCards, TrackOutline, usePlannerCommands, useWorkspace } from '../../workspace';
import type { BoardViewProps } from '../../workspace';
import { pacingWarnings } from '../logic';
import { onDragChange } from '../dnd/dragSession';
import { CardDrawer, CardSearch } from '../drawer';
import { StackActions } from './actions';
import { BoardCanvas } from './BoardCanvas';
import { StackController, useStackUi } from './controller';
import type { CardView } from './layout';
import { ProbeHost } from './ProbeHost';
import { BeatWriterLayer } from '../../writer';
import { StackDialogs } from './StackDialogs';
import { StarterBar } from './StarterBar';
import './stack.css';

const CARD_VIEW_TIPS: Record<CardView, string> = {
  full: 'Switch to mini view — compact cards with synopsis',
  mini: 'Switch to compact birds-eye view',
  compact: 'Switch to full view',
};

const CARD_VIEW_NAMES: Record<CardView, string> = {
  full: 'Full',
  mini: 'Mini',
  compact: 'Compact',
};

function useStackCommands(controller: StackController, actions: StackActions): void {
  const commands = usePlannerCommands();
  useEffect(
    () =>
      commands.registerCommands([
        // Takes over the page's own while shown: the new track is also brought into view.
        { id: 'add-track', label: 'Track', run: () => actions.addTrack() },
        { id: 'starter-bar', label: 'Starter Beats', run: () => controller.toggleStarterBar() },
        { id: 'compact-cards', label: 'Full / Compact', run: () => controller.toggleCompact() },
        {
          id: 'probe-search',
          label: 'Probe Search',
          run: () => controller.set({ probeOpen: true }),
        },
        {
          id: 'add-beat',
          label: 'Add Beat Card',
          run: (detail) => {
            if (detail === 'before') actions.addSceneBefore();
            else if (detail === 'after') actions.addSceneAfter();
            else if (detail === 'to-stack') actions.addBeatToStack();
          },
        },
      ]),
    [commands, controller, actions],
  );
}

function ViewControls({
  controller,
  actions,
}: {
  controller: StackController;
  actions: StackActions;
}) {
  const cardView = useStackUi(controller, (ui) => ui.cardView);
  const starterBar = useStackUi(controller, (ui) => ui.starterBar);
  const drawerOpen = useStackUi(controller, (ui) => ui.drawerOpen);
  const anyExpanded = useStackUi(controller, (ui) => ui.view.expandedStacks.length > 0);
  return (
    <div className="sm-controls">
      <button
        type="button"
        className={`sm-control${starterBar ? ' is-on' : ''}`}
        title={starterBar ? 'Hide starter beats bar' : 'Show starter beats bar'}
        aria-pressed={starterBar}
        onClick={() => controller.toggleStarterBar()}
      >
        Starter Beats
      </button>
      <button
        type="button"
        className="sm-control"
        title={anyExpanded ? 'Collapse all stacks' : 'Expand all stacks'}
        onClick={() => (anyExpanded ? actions.collapseAll() : actions.expandAll())}
      >
        {anyExpanded ? 'Collapse stacks' : 'Expand stacks'}
      </button>
      <button
        type="button"
        className="sm-control"
        title={CARD_VIEW_TIPS[cardView]}
        onClick={() => controller.cycleCardView()}
      >
        <span className="sm-control-icon" aria-hidden>
          ▦
        </span>
        {CARD_VIEW_NAMES[cardView]}
      </button>
      <button
        type="button"
        className="sm-control"
        title="Probe search — every board"
        onClick={() => controller.set({ probeOpen: true })}
      >
        ⌕ Probe
      </button>
      <button
        type="button"
        className={`sm-control${drawerOpen ? ' is-on' : ''}`}
        title={drawerOpen ? 'Hide the card drawer' : 'Show the card drawer'}
        aria-pressed={drawerOpen}
        onClick={() => controller.set({ drawerOpen: !drawerOpen })}
      >
        Cards
      </button>
    </div>
  );
}

function StackMode(props: BoardViewProps) {
  const { board, workspace } = props;
  const [controller] = useState(() => new StackController(workspace));
  const [actions] = useState(() => new StackActions(controller));
  useEffect(() => () => controller.dispose(), [controller]);
  useEffect(
    () =>
      onDragChange((source) => {
        if (source) controller.beginDrag(source);
        else controller.endDrag();
      }),
    [controller],
  );
  useStackCommands(controller, actions);

  const starterBar = useStackUi(controller, (ui) => ui.starterBar);
  const drawerOpen = useStackUi(controller, (ui) => ui.drawerOpen);
  const boards = useWorkspace((s) => s.boards);
  const warnings = useMemo(() => {
    const cards = plannerCards();
    return pacingWarnings(
      board.slotIds.map((id) => (id === null ? null : (cards.get(id) ?? null))),
    );
  }, [board.slotIds]);
  const addCard = (card: PlannerCard) => actions.clickIn(card);

  return (
    <div className="sm-root">
      <div className="sm-bar">
        {starterBar ? (
          <StarterBar
            warnings={warnings}
            onAdd={addCard}
            onAddMarker={() => actions.addMarkerAtEnd()}
          />
        ) : (
          <div className="sm-starter is-hidden" />
        )}
        <ViewControls controller={controller} actions={actions} />
      </div>
      <div className="sm-body">
        <BoardCanvas
          board={board}
          activeTrack={props.activeTrack}
          controller={controller}
          actions={actions}
          canMove={boards.length > 1}
        />
        {drawerOpen && (
          <div className="sm-drawer">
            <CardSearch onAddCard={addCard} />
            <CardDrawer board={board} onAddCard={addCard} />
          </div>
        )}
      </div>
      <StackDialogs controller={controller} actions={actions} boards={boards} />
      <ProbeHost controller={controller} />
      <BeatWriterLayer workspace={workspace} />
    </div>
  );
}

/** The board view: Stack Mode; the other modes show the outline until they are built. */
export function StackModeView(props: BoardViewProps) {
  if (props.mode !== 'stack') return <TrackOutline {...props} />;
  return <StackMode key={props.workspace.state.namespace ?? ''} {...props} />;
}
