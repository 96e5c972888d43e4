// What the board area shows with no project open.
import { useEffect, useState } from 'react';
import { restoreStoredProject, storedWorkingCopy } from '../commands/restore';
import type { StoredWorkingCopy } from '../commands/restore';
import { TOUR_DEMO_TITLE, demoIndexOf } from '../demos/demoIndex';
import { usePlannerServices } from './context';
import { keyLabel } from './shortcutLabels';

/** The working copy a restart left in storage, if any, for the closed page to offer. */
function useStoredWorkingCopy(): StoredWorkingCopy | null {
  const [stored, setStored] = useState<StoredWorkingCopy | null>(null);
  useEffect(() => {
    let live = true;
    void storedWorkingCopy().then((copy) => {
      if (live) setStored(copy);
    });
    return () => {
      live = false;
    };
  }, []);
  return stored;
}

export function ClosedState() {
  const { ws, files } = usePlannerServices();
  const stored = useStoredWorkingCopy();
  return (
    <div className="planner-closed">
      <div className="planner-closed-card">
        <div className="planner-closed-mark" aria-hidden="true">
          <span />
          <span />
          <span />
        </div>
        <h1>No project open</h1>
        <p>
          Lay your story out as tracks of scene cards, stack the beats beneath them, and shape the
          whole into chapters and acts.
        </p>
        <div className="planner-closed-actions">
          {stored && (
            <button
              type="button"
              className="planner-button tone-primary"
              onClick={() => void restoreStoredProject(ws)}
            >
              Continue “{stored.name}”
            </button>
          )}
          <button
            type="button"
            className={stored ? 'planner-button' : 'planner-button tone-primary'}
            onClick={() => ws.showDialog({ kind: 'new-project' })}
          >
            New Project
          </button>
          <button type="button" className="planner-button" onClick={() => void files.open()}>
            Open… <span className="planner-key">{keyLabel('O')}</span>
          </button>
        </div>
        <button
          type="button"
          className="planner-link"
          onClick={() => void files.loadDemo(demoIndexOf(TOUR_DEMO_TITLE))}
        >
          Or explore an example story: The Glass Key
        </button>
      </div>
    </div>
  );
}
