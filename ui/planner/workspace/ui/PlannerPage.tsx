// The planner page ("/planner"): toolbar, file label, the board (or the closed state), the side
// panels, the snapshots panel, dialogs and the storage notice.
import { useState } from 'react';
import { FileCommands } from '../commands/fileCommands';
import { useShellActions } from '../menu/pageCommands';
import { SidePanelArea } from '../panels/SidePanelArea';
import { PlannerRegistriesContext, createPlannerRegistries } from '../registry/plannerRegistries';
import type { PlannerCommands } from '../registry/plannerRegistries';
import { Workspace, modeOf } from '../state/workspace';
import { WorkspaceStoreContext, useWorkspace } from '../state/store';
import type { BoardViewComponent } from './boardView';
import { ClosedState } from './ClosedState';
import { PlannerServicesContext, usePlannerServices } from './context';
import type { PlannerServices } from './context';
import { QuotaNotice } from './QuotaNotice';
import { SnapshotsPanel } from './SnapshotsPanel';
import { Toolbar } from './Toolbar';
import { TrackOutline } from './TrackOutline';
import { WorkspaceDialogs } from './WorkspaceDialogs';
import { usePageEffects } from './usePageEffects';
import './planner.css';

/** A document being read: its name and how far reading has come, for a long one. */
function ReadingStatus() {
  const reading = useWorkspace((s) => s.reading);
  if (!reading) return null;
  const percent = Math.round(reading.fraction * 100);
  return (
    <span className="planner-file-reading" role="status">
      Opening “{reading.name}”… {percent}%
      <span className="planner-file-reading-bar" aria-hidden="true">
        <span style={{ width: `${percent}%` }} />
      </span>
    </span>
  );
}

function FileLabel() {
  const binding = useWorkspace((s) => s.binding);
  const collaborator = useWorkspace((s) => s.collaborator);
  const unsaved = useWorkspace((s) => s.unsaved);
  const demo = useWorkspace((s) => s.demo);
  const open = useWorkspace((s) => s.open);
  if (!open) {
    return (
      <div className="planner-filebar">
        <ReadingStatus />
      </div>
    );
  }
  return (
    <div className="planner-filebar">
      <ReadingStatus />
      <span className="planner-file-name">
        {binding?.name ??
          (demo ? 'Story example — Save As to keep your own copy' : 'Not saved to a file yet')}
      </span>
      {unsaved && (
        <span className="planner-file-unsaved" title="Unsaved changes">
          ● Edited
        </span>
      )}
      {collaborator && (
        <span className="planner-file-collab">COLLAB: {collaborator.name.toUpperCase()}</span>
      )}
    </div>
  );
}

function BoardArea({ BoardView }: { BoardView: BoardViewComponent }) {
  const { ws } = usePlannerServices();
  const board = useWorkspace((s) => s.board);
  const records = useWorkspace((s) => s.records);
  const activeTrack = useWorkspace((s) => s.activeTrack);
  const mode = useWorkspace(modeOf);
  const loading = useWorkspace((s) => s.loading);
  return (
    <main className="planner-main" aria-busy={loading}>
      <div className="planner-board">
        {board ? (
          <BoardView
            board={board}
            records={records}
            mode={mode}
            activeTrack={activeTrack}
            workspace={ws}
          />
        ) : (
          <ClosedState />
        )}
      </div>
      <SidePanelArea />
      <SnapshotsPanel />
    </main>
  );
}

function PlannerFrame({ BoardView }: { BoardView: BoardViewComponent }) {
  return (
    <div className="planner-page">
      <Toolbar />
      <FileLabel />
      <BoardArea BoardView={BoardView} />
      <WorkspaceDialogs />
      <QuotaNotice />
    </div>
  );
}

function PlannerEffects({
  services,
  commands,
}: {
  services: PlannerServices;
  commands: PlannerCommands;
}) {
  usePageEffects(services, commands);
  return null;
}

/**
 * The planner page. `boardView` draws the shown board; until Stack Mode provides it, a read-only
 * outline of the tracks stands in.
 */
export function PlannerPage({ boardView = TrackOutline }: { boardView?: BoardViewComponent }) {
  const shell = useShellActions();
  const [services] = useState<PlannerServices>(() => {
    const ws = new Workspace();
    return { ws, files: new FileCommands(ws) };
  });
  const [registries] = useState(() => createPlannerRegistries(services.ws, services.files, shell));
  return (
    <WorkspaceStoreContext.Provider value={services.ws.store}>
      <PlannerServicesContext.Provider value={services}>
        <PlannerRegistriesContext.Provider value={registries}>
          <PlannerEffects services={services} commands={registries.commands} />
          <PlannerFrame BoardView={boardView} />
        </PlannerRegistriesContext.Provider>
      </PlannerServicesContext.Provider>
    </WorkspaceStoreContext.Provider>
  );
}
