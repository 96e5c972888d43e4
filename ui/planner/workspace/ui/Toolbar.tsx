// The planner toolbar: File menu, board button, Track button, mode control, panel buttons and
// the Dashboard button.
import { useCallback } from 'react';
import { hostOpenDashboard } from '../../../shell';
import { PanelButtons } from '../panels/PanelButtons';
import { usePlannerCommands } from '../registry/plannerRegistries';
import { modeOf } from '../state/workspace';
import type { Mode } from '../state/workspace';
import { useWorkspace } from '../state/store';
import { BoardsPopup } from './BoardsPopup';
import { FileMenu } from './FileMenu';
import { usePlannerServices } from './context';
import { usePopoverDismiss } from './usePopover';

const MODES: ReadonlyArray<{ mode: Mode; label: string; tooltip: string }> = [
  { mode: 'stack', label: 'Stack', tooltip: 'Stack Mode — timeline track view' },
  { mode: 'chapter', label: 'Chapter', tooltip: 'Chapter Mode — scenes grouped by chapter' },
  {
    mode: 'document',
    label: 'Document',
    tooltip: 'Document Mode — edit all beats as flowing prose',
  },
];

function ModeControl() {
  const { ws } = usePlannerServices();
  const mode = useWorkspace(modeOf);
  return (
    <div className="planner-modes" role="radiogroup" aria-label="Mode">
      {MODES.map((entry) => (
        <button
          key={entry.mode}
          type="button"
          role="radio"
          aria-checked={mode === entry.mode}
          className={mode === entry.mode ? 'is-active' : ''}
          title={entry.tooltip}
          onClick={() => ws.setMode(entry.mode)}
        >
          {entry.label}
        </button>
      ))}
    </div>
  );
}

function DashboardButton() {
  const projectOpen = useWorkspace((s) => s.open);
  return (
    <button
      type="button"
      className="planner-tool planner-dashboard-button"
      title={
        projectOpen ? 'Open Dashboard — all panels in a second window' : 'Open a project first'
      }
      aria-disabled={!projectOpen}
      tabIndex={projectOpen ? 0 : -1}
      onClick={() => {
        if (projectOpen) void hostOpenDashboard();
      }}
    >
      Dashboard ↗
    </button>
  );
}

export function Toolbar() {
  const { ws, files } = usePlannerServices();
  const commands = usePlannerCommands();
  const projectOpen = useWorkspace((s) => s.open);
  const boardName = useWorkspace((s) => s.board?.name ?? null);
  const chapterView = useWorkspace((s) => s.chapterView);
  const popupOpen = useWorkspace((s) => s.boardsPopupOpen);
  const dialogOpen = useWorkspace((s) => s.dialog !== null);
  // The anchor holds both the board button and the popup, so the button toggles it cleanly.
  const closePopup = useCallback(() => {
    // A rename in progress is committed by leaving its field, before the field goes away.
    (document.activeElement as HTMLElement | null)?.blur?.();
    ws.setBoardsPopup(false);
  }, [ws]);
  const anchor = usePopoverDismiss<HTMLDivElement>(popupOpen && !dialogOpen, closePopup);

  const trackTooltip = !projectOpen
    ? 'Start a new project with a track'
    : chapterView
      ? 'Switch to Stack Mode to add a track'
      : 'Add track';

  return (
    <header className="planner-toolbar">
      <FileMenu />
      <div className="planner-board-anchor" ref={anchor}>
        <button
          type="button"
          className="planner-tool planner-board-button"
          title={projectOpen ? 'Manage boards' : 'Start a new project'}
          aria-expanded={projectOpen ? popupOpen : undefined}
          onClick={() => {
            if (!projectOpen) void files.newProject();
            else ws.setBoardsPopup(!popupOpen);
          }}
        >
          <span className="planner-board-name">{boardName ?? 'New Project'}</span>
          {projectOpen && <span aria-hidden="true"> ▾</span>}
        </button>
        <BoardsPopup />
      </div>
      <button
        type="button"
        className="planner-tool"
        title={trackTooltip}
        disabled={projectOpen && chapterView}
        onClick={() => {
          // Stack Mode's command also brings the new track into view.
          const add = () => void commands.run('add-track');
          if (projectOpen) add();
          else void files.newProject().then(add);
        }}
      >
        <span aria-hidden="true">+</span> Track
      </button>
      <ModeControl />
      <PanelButtons />
      <DashboardButton />
    </header>
  );
}
