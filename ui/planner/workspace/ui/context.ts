// The page's workspace and file commands, for the components below the page.
import { createContext, useContext } from 'react';
import type { FileCommands } from '../commands/fileCommands';
import type { Workspace } from '../state/workspace';

export interface PlannerServices {
  ws: Workspace;
  files: FileCommands;
}

export const PlannerServicesContext = createContext<PlannerServices | null>(null);

export function usePlannerServices(): PlannerServices {
  const services = useContext(PlannerServicesContext);
  if (!services) throw new Error('Planner services are used outside the planner page');
  return services;
}
