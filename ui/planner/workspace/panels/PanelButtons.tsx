// The toolbar's panel buttons. The row keeps its places whether or not the feature behind a
// place is built: a place lights once its command is registered and enabled, and stays dimmed
// (and does nothing) until then. A registered panel with no place of its own gets a button at
// the end of the row.
import { panelCommand } from '../registry/commandIds';
import {
  usePlannerCommands,
  usePlannerPanels,
  useRegistrations,
} from '../registry/plannerRegistries';
import type { PlannerCommands } from '../registry/plannerRegistries';
import { useWorkspace } from '../state/store';
import { keyLabel } from '../ui/shortcutLabels';
import type { PanelRegistry } from './panelRegistry';

/** A place in the row: a side panel's, or another command's. */
type Place =
  | { key: string; label: string; tooltip: string; panel: string }
  | { key: string; label: string; tooltip: string; command: string; detail?: string };

function places(notes: number): Place[] {
  return [
    { key: 'char', label: 'Characters', tooltip: 'Character Engine', panel: 'char' },
    { key: 'cmm', label: 'Motivation', tooltip: 'Character Motivation Matrix', panel: 'cmm' },
    { key: 'location', label: 'Locations', tooltip: 'Location Engine', panel: 'location' },
    { key: 'sq', label: 'Questions', tooltip: 'Story Questions', panel: 'sq' },
    { key: 'pp', label: 'Plants', tooltip: 'Plant & Payoff', panel: 'pp' },
    { key: 'kn', label: 'Knowledge', tooltip: 'Story Knowledge', panel: 'kn' },
    { key: 'timeline', label: 'Timeline', tooltip: 'Story Timeline', panel: 'timeline' },
    {
      key: 'templates',
      label: 'Templates',
      tooltip: 'Structure Arcs, Tropes and Stem Templates',
      command: 'templates',
      detail: 'structure',
    },
    { key: 'notes', label: `Notes (${notes})`, tooltip: `Notes (${notes})`, command: 'notes' },
    { key: 'wc', label: 'Word Count', tooltip: 'Word Count', command: 'word-count' },
    { key: 'sprint', label: 'Sprint', tooltip: 'Sprint Timer', command: 'sprint-timer' },
    {
      key: 'probe',
      label: 'Probe',
      tooltip: `Probe your tracks — search scenes by title, notes, characters, location or colour (${keyLabel('K')})`,
      command: 'probe-search',
    },
  ];
}

interface PanelButtonModel {
  key: string;
  label: string;
  tooltip: string;
  command: string;
  detail?: string;
  /** For a panel's button: whether the panel is open. */
  pressed?: boolean;
}

function buttonModels(notes: number, panels: PanelRegistry, open: string[]): PanelButtonModel[] {
  const placed = new Set<string>();
  const models = places(notes).map((place): PanelButtonModel => {
    if (!('panel' in place)) return place;
    placed.add(place.panel);
    const registered = panels.panel(place.panel);
    return {
      key: place.key,
      label: registered?.button.label ?? place.label,
      tooltip: registered?.button.tooltip ?? place.tooltip,
      command: panelCommand(place.panel),
      pressed: registered ? open.includes(place.panel) : undefined,
    };
  });
  for (const panel of panels.list()) {
    if (placed.has(panel.id)) continue;
    models.push({
      key: panel.id,
      label: panel.button.label,
      tooltip: panel.button.tooltip,
      command: panelCommand(panel.id),
      pressed: open.includes(panel.id),
    });
  }
  return models;
}

function PanelButton({
  model,
  projectOpen,
  available,
  commands,
}: {
  model: PanelButtonModel;
  projectOpen: boolean;
  available: boolean;
  commands: PlannerCommands;
}) {
  return (
    <button
      type="button"
      className="planner-panel-button"
      data-panel={model.key}
      title={projectOpen ? model.tooltip : 'Open a project first'}
      aria-disabled={!available}
      aria-pressed={model.pressed}
      tabIndex={projectOpen ? 0 : -1}
      onClick={() => {
        if (available) commands.run(model.command, model.detail);
      }}
    >
      {model.label}
    </button>
  );
}

export function PanelButtons() {
  const commands = usePlannerCommands();
  const panels = usePlannerPanels();
  useRegistrations(commands);
  useRegistrations(panels);
  const projectOpen = useWorkspace((s) => s.open);
  const open = useWorkspace((s) => s.panels);
  const notes = useWorkspace((s) => s.board?.stickyNotes?.length ?? 0);
  const models = buttonModels(notes, panels, open);
  // Which buttons are lit, as one string: the row redraws when a command's `when` turns, not on
  // every edit of the board.
  const lit = useWorkspace((s) =>
    models.map((model) => (s.open && commands.isEnabled(model.command) ? '1' : '0')).join(''),
  );
  return (
    <div className="planner-panels" role="group" aria-label="Panels">
      {models.map((model, index) => (
        <PanelButton
          key={model.key}
          model={model}
          projectOpen={projectOpen}
          available={lit[index] === '1'}
          commands={commands}
        />
      ))}
    </div>
  );
}
