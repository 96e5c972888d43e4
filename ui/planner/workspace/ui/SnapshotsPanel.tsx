// The "Arc Snapshots" panel: capture the current arc under a name, restore or delete one.
import { useCallback, useState } from 'react';
import {
  deleteSnapshot,
  restoreSnapshot,
  saveSnapshot,
  storedSnapshots,
} from '../commands/snapshotCommands';
import { sceneCountLabel } from '../logic/snapshots';
import type { ProjectSnapshot } from '../logic/snapshots';
import { useWorkspace } from '../state/store';
import { Dialog } from './Dialog';
import { usePlannerServices } from './context';

const DATE_FORMAT: Intl.DateTimeFormatOptions = {
  day: 'numeric',
  month: 'short',
  year: 'numeric',
  hour: '2-digit',
  minute: '2-digit',
};

function RestoreConfirm({ snapshot, onDone }: { snapshot: ProjectSnapshot; onDone(): void }) {
  const { ws } = usePlannerServices();
  return (
    <Dialog
      title="Restore snapshot"
      onDismiss={onDone}
      buttons={[
        { label: 'Cancel', onClick: onDone },
        {
          label: 'Restore',
          tone: 'danger',
          onClick: () => {
            onDone();
            void restoreSnapshot(ws, snapshot.id);
          },
        },
      ]}
    >
      <p>Restore “{snapshot.name}”? Your current arc will be replaced. This cannot be undone.</p>
    </Dialog>
  );
}

export function SnapshotsPanel() {
  const { ws } = usePlannerServices();
  const open = useWorkspace((s) => s.snapshotsOpen && s.open);
  const [list, setList] = useState<ProjectSnapshot[]>(storedSnapshots);
  const [name, setName] = useState('');
  const [restoring, setRestoring] = useState<ProjectSnapshot | null>(null);
  const doneRestoring = useCallback(() => setRestoring(null), []);
  if (!open) return null;

  const save = () => {
    if (name.trim() === '') return;
    setList(saveSnapshot(ws, name));
    setName('');
  };

  return (
    <aside className="planner-snapshots" aria-label="Arc Snapshots">
      <header className="planner-snapshots-head">
        <h2>Arc Snapshots</h2>
        <button
          type="button"
          className="boards-icon"
          aria-label="Close snapshots"
          onClick={() => ws.toggleSnapshots()}
        >
          ✕
        </button>
      </header>
      <label className="planner-snapshots-label" htmlFor="snapshot-name">
        Capture current state
      </label>
      <div className="planner-snapshots-form">
        <input
          id="snapshot-name"
          value={name}
          placeholder="e.g. After Act II restructure…"
          onChange={(event) => setName(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') save();
          }}
        />
        <button
          type="button"
          className="planner-button tone-primary"
          disabled={name.trim() === ''}
          onClick={save}
        >
          Save
        </button>
      </div>
      {list.length === 0 ? (
        <div className="planner-snapshots-empty">
          <p>No snapshots yet.</p>
          <p>Save one to capture your current arc structure.</p>
        </div>
      ) : (
        <ul className="planner-snapshots-list">
          {list.map((snapshot) => (
            <li key={snapshot.id}>
              <div className="planner-snapshot-name">{snapshot.name}</div>
              <div className="planner-snapshot-meta">
                {new Date(snapshot.createdAt).toLocaleString('en-GB', DATE_FORMAT)} ·{' '}
                {sceneCountLabel(snapshot.totalScenes)} · {snapshot.plannerNames?.length ?? 0}{' '}
                threads
              </div>
              <div className="planner-snapshot-actions">
                <button
                  type="button"
                  className="planner-button"
                  onClick={() => setRestoring(snapshot)}
                >
                  Restore
                </button>
                <button
                  type="button"
                  className="boards-icon boards-delete"
                  title="Delete snapshot"
                  aria-label="Delete snapshot"
                  onClick={() => setList(deleteSnapshot(snapshot.id))}
                >
                  ✕
                </button>
              </div>
            </li>
          ))}
        </ul>
      )}
      {restoring && <RestoreConfirm snapshot={restoring} onDone={doneRestoring} />}
    </aside>
  );
}
