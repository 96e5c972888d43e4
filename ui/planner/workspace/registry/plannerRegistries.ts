// The planner page's command and panel registries: made once per page, with the page's own
// commands in place, and handed to the features drawn inside the page.
import { createContext, useContext, useSyncExternalStore } from 'react';
import type { FileCommands } from '../commands/fileCommands';
import { pageCommands } from '../menu/pageCommands';
import type { ShellActions } from '../menu/pageCommands';
import { PanelRegistry } from '../panels/panelRegistry';
import type { Workspace } from '../state/workspace';
import type { WorkspaceState } from '../state/workspaceState';
import { CommandRegistry } from './commandRegistry';
import type { Command } from './commandRegistry';

export type PlannerCommand = Command<WorkspaceState>;
export type PlannerCommands = CommandRegistry<WorkspaceState>;

declare global {
  interface Window {
    /**
     * The shown planner's command registry, for the end-to-end tests (as its workspace is): a
     * spec registers a command of a feature not built yet and sees the host menu follow.
     */
    __quilloryPlannerCommands?: PlannerCommands;
  }
}

export interface PlannerRegistries {
  commands: PlannerCommands;
  panels: PanelRegistry;
}

export function createPlannerRegistries(
  ws: Workspace,
  files: FileCommands,
  shell: ShellActions,
): PlannerRegistries {
  const commands = new CommandRegistry<WorkspaceState>(
    () => ws.state,
    (listener) => ws.store.subscribe(listener),
  );
  // Registered first and for the page's whole life: a feature registering the same id later
  // takes the command over while it is registered.
  commands.registerCommands(pageCommands(ws, files, commands, shell));
  window.__quilloryPlannerCommands = commands;
  const panels = new PanelRegistry(commands, {
    isOpen: (id) => ws.state.panels.includes(id),
    toggle: (id) => ws.toggleSidePanel(id),
  });
  return { commands, panels };
}

export const PlannerRegistriesContext = createContext<PlannerRegistries | null>(null);

function useRegistries(): PlannerRegistries {
  const registries = useContext(PlannerRegistriesContext);
  if (!registries) throw new Error('Planner commands are used outside the planner page');
  return registries;
}

/** The page's commands, for a feature to register its own and for buttons to run them. */
export function usePlannerCommands(): PlannerCommands {
  return useRegistries().commands;
}

/** The page's side panels, for a feature to register its own. */
export function usePlannerPanels(): PanelRegistry {
  return useRegistries().panels;
}

interface Watched {
  subscribe(listener: () => void): () => void;
  revision(): number;
}

/** Redraws the calling component whenever something registers with `registry` or leaves. */
export function useRegistrations(registry: Watched): void {
  useSyncExternalStore(registry.subscribe, registry.revision);
}
