// The side-panel area beside the board: the open panels that are registered, oldest first.
import { panelCommand } from '../registry/commandIds';
import {
  usePlannerCommands,
  usePlannerPanels,
  useRegistrations,
} from '../registry/plannerRegistries';
import { useWorkspace } from '../state/store';
import type { SidePanelDefinition } from './panelRegistry';
import { sidePanelWidth } from './panelLayout';
import './panels.css';

function SidePanelFrame({ panel, width }: { panel: SidePanelDefinition; width: number }) {
  const commands = usePlannerCommands();
  // The panel's command shows or hides it; the panel is open, so it hides it.
  const close = () => void commands.run(panelCommand(panel.id));
  const Body = panel.component;
  return (
    <section
      className="planner-side-panel"
      style={{ width }}
      aria-label={panel.title}
      data-panel={panel.id}
    >
      <header className="planner-side-panel-head">
        <h2 className="planner-side-panel-title">{panel.title}</h2>
        <button
          type="button"
          className="planner-side-panel-close"
          aria-label={`Close ${panel.title}`}
          title="Close"
          onClick={close}
        >
          ×
        </button>
      </header>
      <div className="planner-side-panel-body">
        <Body close={close} />
      </div>
    </section>
  );
}

export function SidePanelArea() {
  const panels = usePlannerPanels();
  useRegistrations(panels);
  const open = useWorkspace((s) => s.panels);
  const shown = open
    .map((id) => panels.panel(id))
    .filter((panel): panel is SidePanelDefinition => panel !== undefined);
  if (shown.length === 0) return null;
  const width = sidePanelWidth(shown.length);
  return (
    <div className="planner-side-panels">
      {shown.map((panel) => (
        <SidePanelFrame key={panel.id} panel={panel} width={width} />
      ))}
    </div>
  );
}
