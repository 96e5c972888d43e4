// The page's dialogs: unsaved changes (both variants and the window's), board deletion, Clear
// All, snapshot restore, plain messages and the keyboard shortcuts editor.
import { useCallback } from 'react';
import { ShortcutsDialog } from '../../aids';
import { useWorkspace } from '../state/store';
import type { WorkspaceDialog } from '../state/workspaceState';
import { keyLabel } from './shortcutLabels';
import { Dialog } from './Dialog';
import { NewProjectDialog } from './NewProjectDialog';
import { usePlannerServices } from './context';

const UNSAVED_TITLE = 'Unsaved Changes';

function UnsavedDialog({ variant, project }: { variant: 'closing' | 'opening'; project?: string }) {
  const { files } = usePlannerServices();
  const cancel = useCallback(() => void files.resolveUnsaved('cancel'), [files]);
  const closing = variant === 'closing';
  return (
    <Dialog
      title={UNSAVED_TITLE}
      onDismiss={cancel}
      buttons={[
        { label: 'Cancel', onClick: cancel },
        {
          label: closing ? 'Close without Saving' : 'Open without Saving',
          tone: 'danger',
          onClick: () => void files.resolveUnsaved('discard'),
        },
        {
          label: closing ? 'Save & Close' : 'Save & Open',
          tone: 'primary',
          onClick: () => void files.resolveUnsaved('save'),
        },
      ]}
    >
      <p>
        {project !== undefined && <>Your project “{project}” has unsaved changes. </>}
        {project === undefined && 'Your project has unsaved changes. '}
        {closing
          ? 'Close without saving?'
          : 'Opening a new file will discard them unless you save first.'}
      </p>
    </Dialog>
  );
}

function WindowCloseDialog() {
  const { files } = usePlannerServices();
  const cancel = useCallback(() => void files.resolveWindowClose('cancel'), [files]);
  return (
    <Dialog
      title={UNSAVED_TITLE}
      onDismiss={cancel}
      buttons={[
        {
          label: 'Close without Saving',
          tone: 'danger',
          onClick: () => void files.resolveWindowClose('discard'),
        },
        { label: 'Cancel', onClick: cancel },
        {
          label: 'Save & Close',
          tone: 'primary',
          onClick: () => void files.resolveWindowClose('save'),
        },
      ]}
    >
      <p>Your project has unsaved changes. Save to a .qlry file before closing?</p>
    </Dialog>
  );
}

function DeleteBoardDialog({ boardId, name }: { boardId: string; name: string }) {
  const { ws } = usePlannerServices();
  const cancel = useCallback(() => ws.showDialog(null), [ws]);
  return (
    <Dialog
      title={`Delete “${name}”?`}
      onDismiss={cancel}
      buttons={[
        { label: 'Cancel', onClick: cancel },
        {
          label: 'Yes, delete it',
          tone: 'danger',
          onClick: () => {
            ws.showDialog(null);
            void ws.deleteBoard(boardId);
          },
        },
      ]}
    >
      <p>This will permanently delete this board and all of its scenes, notes, and structure.</p>
      <p className="planner-dialog-warning">
        This cannot be undone. Make sure you are certain before proceeding.
      </p>
    </Dialog>
  );
}

function ClearAllDialog() {
  const { ws } = usePlannerServices();
  const cancel = useCallback(() => ws.showDialog(null), [ws]);
  return (
    <Dialog
      title="Start fresh?"
      onDismiss={cancel}
      buttons={[
        { label: 'Cancel', onClick: cancel },
        {
          label: 'Start fresh',
          tone: 'danger',
          onClick: () => {
            ws.showDialog(null);
            ws.clearAll();
          },
        },
      ]}
    >
      <p>
        This wipes <strong>everything</strong> — all threads, tracks, scene cards, and notes — and
        resets to a single blank planner. Use this before loading a new example. You can undo up to{' '}
        <strong>10×</strong> with <strong>{keyLabel('Z')}</strong>.
      </p>
    </Dialog>
  );
}

function MessageDialog({ text }: { text: string }) {
  const { ws } = usePlannerServices();
  const close = useCallback(() => ws.showDialog(null), [ws]);
  return (
    <Dialog
      title="Quillory"
      onDismiss={close}
      buttons={[{ label: 'OK', tone: 'primary', onClick: close }]}
    >
      <p>{text}</p>
    </Dialog>
  );
}

function DialogFor({ dialog }: { dialog: WorkspaceDialog }) {
  const { ws } = usePlannerServices();
  switch (dialog.kind) {
    case 'unsaved':
      return <UnsavedDialog variant={dialog.variant} project={dialog.project} />;
    case 'window-close':
      return <WindowCloseDialog />;
    case 'delete-board':
      return <DeleteBoardDialog boardId={dialog.boardId} name={dialog.name} />;
    case 'clear-all':
      return <ClearAllDialog />;
    case 'new-project':
      return <NewProjectDialog />;
    case 'message':
      return <MessageDialog text={dialog.text} />;
    case 'shortcuts':
      return <ShortcutsDialog onClose={() => ws.showDialog(null)} />;
  }
}

export function WorkspaceDialogs() {
  const dialog = useWorkspace((state) => state.dialog);
  return dialog ? <DialogFor dialog={dialog} /> : null;
}
