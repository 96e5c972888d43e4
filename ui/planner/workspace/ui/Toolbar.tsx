// The planner toolbar: File menu, board button, Track button, mode control and panel buttons.
import { useCallback } from 'react';
import { hostOpenDashboard } from '../../../shell';
import { hasLaterFeature, requestLaterFeature } from '../menu/laterFeatures';
import type { PlannerFeature } from '../menu/laterFeatures';
import { modeOf } from '../state/workspace';
import type { Mode } from '../state/workspace';
import { useWorkspace } from '../state/store';
import { BoardsPopup } from './BoardsPopup';
import { FileMenu } from './FileMenu';
import { usePlannerServices } from './context';
import { usePopoverDismiss } from './usePopover';
import { keyLabel } from './shortcutLabels';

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

interface PanelButton {
  key: string;
  label: string;
  tooltip: string;
  feature: PlannerFeature;
  detail?: string;
}

function panelButtons(notes: number): PanelButton[] {
  return [
    {
      key: 'char',
      label: 'Characters',
      tooltip: 'Character Engine',
      feature: 'side-panel',
      detail: 'char',
    },
    {
      key: 'cmm',
      label: 'Motivation',
      tooltip: 'Character Motivation Matrix',
      feature: 'motivation-matrix',
      detail: 'matrix',
    },
    {
      key: 'location',
      label: 'Locations',
      tooltip: 'Location Engine',
      feature: 'side-panel',
      detail: 'location',
    },
    {
      key: 'sq',
      label: 'Questions',
      tooltip: 'Story Questions',
      feature: 'side-panel',
      detail: 'sq',
    },
    { key: 'pp', label: 'Plants', tooltip: 'Plant & Payoff', feature: 'side-panel', detail: 'pp' },
    {
      key: 'kn',
      label: 'Knowledge',
      tooltip: 'Story Knowledge',
      feature: 'side-panel',
      detail: 'kn',
    },
    {
      key: 'timeline',
      label: 'Timeline',
      tooltip: 'Story Timeline',
      feature: 'side-panel',
      detail: 'timeline',
    },
    {
      key: 'templates',
      label: 'Templates',
      tooltip: 'Structure Arcs, Tropes and Stem Templates',
      feature: 'templates',
      detail: 'structure',
    },
    { key: 'notes', label: `Notes (${notes})`, tooltip: `Notes (${notes})`, feature: 'notes' },
    { key: 'wc', label: 'Word Count', tooltip: 'Word Count', feature: 'word-count' },
    { key: 'sprint', label: 'Sprint', tooltip: 'Sprint Timer', feature: 'sprint-timer' },
    {
      key: 'probe',
      label: 'Probe',
      tooltip: `Probe your tracks — search scenes by title, notes, characters, location or colour (${keyLabel('K')})`,
      feature: 'probe-search',
    },
  ];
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

function PanelButtons() {
  const projectOpen = useWorkspace((s) => s.open);
  const notes = useWorkspace((s) => s.board?.stickyNotes?.length ?? 0);
  return (
    <div className="planner-panels" role="group" aria-label="Panels">
      {panelButtons(notes).map((button) => {
        const available = projectOpen && hasLaterFeature(button.feature);
        return (
          <button
            key={button.key}
            type="button"
            className="planner-panel-button"
            data-panel={button.key}
            title={projectOpen ? button.tooltip : 'Open a project first'}
            aria-disabled={!available}
            tabIndex={projectOpen ? 0 : -1}
            onClick={() => {
              if (available) requestLaterFeature(button.feature, button.detail);
            }}
          >
            {button.label}
          </button>
        );
      })}
    </div>
  );
}

export function Toolbar() {
  const { ws, files } = usePlannerServices();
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
          // Stack Mode adds the track and brings it into view; without it the workspace adds it.
          const add = () => {
            if (!requestLaterFeature('add-track')) ws.addTrack();
          };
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
