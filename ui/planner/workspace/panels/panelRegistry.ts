// The side panels features put beside the board. A panel registers here with its toolbar
// button; registering also adds the command that shows or hides it, which its button and its
// View menu item run.
import type { ComponentType } from 'react';
import { panelCommand } from '../registry/commandIds';
import type { CommandRegistry } from '../registry/commandRegistry';
import type { WorkspaceState } from '../state/workspaceState';

export interface SidePanelProps {
  /** Hides the panel, as its button does. */
  close(): void;
}

export interface SidePanelDefinition {
  /** The panel's id in the page state's open list and in its command, `panel:<id>`. */
  id: string;
  /** Heads the panel. */
  title: string;
  component: ComponentType<SidePanelProps>;
  /** The panel's toolbar button. */
  button: { label: string; tooltip: string };
}

/** Where the open panels are kept: the workspace. */
export interface PanelHost {
  isOpen(id: string): boolean;
  toggle(id: string): void;
}

export class PanelRegistry {
  private registrations: Array<{ panel: SidePanelDefinition }> = [];
  private readonly listeners = new Set<() => void>();
  private changes = 0;

  constructor(
    private readonly commands: CommandRegistry<WorkspaceState>,
    private readonly host: PanelHost,
  ) {}

  /** Adds a panel and its command; returns the function that removes both. */
  registerPanel(panel: SidePanelDefinition): () => void {
    const registration = { panel };
    this.registrations = [...this.registrations, registration];
    const stopCommand = this.commands.registerCommand({
      id: panelCommand(panel.id),
      label: panel.title,
      when: (state) => state.open,
      run: () => this.host.toggle(panel.id),
    });
    this.changed();
    let live = true;
    return () => {
      if (!live) return;
      live = false;
      stopCommand();
      this.registrations = this.registrations.filter((entry) => entry !== registration);
      // A panel left open with nothing to draw it would still hold its width of the window.
      if (!this.panel(panel.id) && this.host.isOpen(panel.id)) this.host.toggle(panel.id);
      this.changed();
    };
  }

  /** The panel registered as `id` (the latest, should two features claim one id). */
  panel(id: string): SidePanelDefinition | undefined {
    for (let i = this.registrations.length - 1; i >= 0; i -= 1) {
      if (this.registrations[i].panel.id === id) return this.registrations[i].panel;
    }
    return undefined;
  }

  /** Every registered panel once, in the order they were first registered. */
  list(): SidePanelDefinition[] {
    const ids = [...new Set(this.registrations.map((entry) => entry.panel.id))];
    return ids.map((id) => this.panel(id)).filter((panel) => panel !== undefined);
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  revision = (): number => this.changes;

  private changed(): void {
    this.changes += 1;
    for (const listener of [...this.listeners]) listener();
  }
}
