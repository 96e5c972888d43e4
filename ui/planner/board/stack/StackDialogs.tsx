// The board's own questions: removing a track, and moving a stack to another board (the board
// menu, then the confirmation of what travels and what stays).
import type { PlannerBoard, ProjectRecords } from '../../model';
import { isMacPlatform } from '../../../platform/os';
import { Dialog } from '../../workspace';
import type { StackModeState } from '../logic';
import { MOVE_MENU_HINT, MOVE_MENU_TITLE, moveConfirmation } from '../logic';
import type { StackActions } from './actions';
import type { StackController } from './controller';
import { useStackUi } from './controller';

function MoveMenu({
  slot,
  boards,
  controller,
}: {
  slot: number;
  boards: PlannerBoard[];
  controller: StackController;
}) {
  const close = () => controller.set({ moveMenuSlot: null });
  return (
    <Dialog
      title={MOVE_MENU_TITLE}
      buttons={[{ label: 'Cancel', onClick: close }]}
      onDismiss={close}
    >
      <p className="sm-dialog-hint">{MOVE_MENU_HINT}</p>
      <ul className="sm-board-list">
        {boards.map((board) => (
          <li key={board.id}>
            <button
              type="button"
              onClick={() =>
                controller.set({
                  moveMenuSlot: null,
                  confirm: { kind: 'move-to-board', slot, targetId: board.id },
                })
              }
            >
              {board.name}
            </button>
          </li>
        ))}
      </ul>
    </Dialog>
  );
}

function MoveConfirm({
  state,
  slot,
  target,
  controller,
  actions,
}: {
  state: StackModeState<ProjectRecords>;
  slot: number;
  target: PlannerBoard;
  controller: StackController;
  actions: StackActions;
}) {
  const text = moveConfirmation(state, slot, target);
  const cancel = () => controller.set({ confirm: null });
  return (
    <Dialog
      title={text.heading}
      onDismiss={cancel}
      buttons={[
        { label: text.cancel, onClick: cancel },
        {
          label: text.confirm,
          tone: 'primary',
          onClick: () => actions.moveToBoard(slot, target.id),
        },
      ]}
    >
      <p>{text.statement}</p>
      <h4 className="sm-dialog-subhead">{text.transfersHeading}</h4>
      <ul className="sm-dialog-list">
        {text.transfers.map((line) => (
          <li key={line}>{line}</li>
        ))}
      </ul>
      {text.leftBehind.length > 0 && (
        <>
          <h4 className="sm-dialog-subhead">{text.leftBehindHeading}</h4>
          <ul className="sm-dialog-list is-muted">
            {text.leftBehind.map((line) => (
              <li key={line}>{line}</li>
            ))}
          </ul>
        </>
      )}
    </Dialog>
  );
}

export function StackDialogs({
  controller,
  actions,
  boards,
}: {
  controller: StackController;
  actions: StackActions;
  boards: PlannerBoard[];
}) {
  const confirm = useStackUi(controller, (ui) => ui.confirm);
  const moveMenuSlot = useStackUi(controller, (ui) => ui.moveMenuSlot);
  const state = controller.state();
  if (!state) return null;
  const others = boards.filter((board) => board.id !== state.board.id);
  if (moveMenuSlot !== null) {
    return <MoveMenu slot={moveMenuSlot} boards={others} controller={controller} />;
  }
  if (confirm?.kind === 'move-to-board') {
    const target = others.find((board) => board.id === confirm.targetId);
    if (!target) return null;
    return (
      <MoveConfirm
        state={state}
        slot={confirm.slot}
        target={target}
        controller={controller}
        actions={actions}
      />
    );
  }
  if (confirm?.kind === 'remove-track') {
    const cancel = () => controller.set({ confirm: null });
    return (
      <Dialog
        title={`Remove “${confirm.title}”?`}
        onDismiss={cancel}
        buttons={[
          { label: 'Cancel', onClick: cancel },
          {
            label: 'Remove track',
            tone: 'danger',
            onClick: () => actions.removeTrack(confirm.start),
          },
        ]}
      >
        <p>
          The track’s name goes; its cards stay on the board and join the track before it. You can
          undo this with {isMacPlatform() ? '⌘Z' : 'Ctrl+Z'}.
        </p>
      </Dialog>
    );
  }
  return null;
}
