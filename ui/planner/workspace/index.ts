// The planner workspace's public face: the page, the board-view boundary Stack Mode plugs into,
// the store hooks and actions, and the registries through which features add their commands
// (menu events, keys, buttons) and their side panels.
export { PlannerPage } from './ui/PlannerPage';
export { answerSessionEnd } from './storage/persistence';
export { launchUrlGiven, readLaunchFile } from './commands/fileCommands';
export type { BoardViewComponent, BoardViewProps } from './ui/boardView';
export { Workspace, modeOf, plannerCards } from './state/workspace';
export { mergeShownBoard } from './logic/boards';
export type { Mode, PresentInput } from './state/workspace';
export { useWorkspace, useWorkspaceStore } from './state/store';
export type { WorkspaceState } from './state/workspaceState';
export { usePlannerServices } from './ui/context';
export { CommandRegistry } from './registry/commandRegistry';
export type { Command } from './registry/commandRegistry';
export { panelCommand, quickAddCommand } from './registry/commandIds';
export {
  usePlannerCommands,
  usePlannerPanels,
  useRegistrations,
} from './registry/plannerRegistries';
export type { PlannerCommand, PlannerCommands } from './registry/plannerRegistries';
export { PanelRegistry } from './panels/panelRegistry';
export type { SidePanelDefinition, SidePanelProps } from './panels/panelRegistry';
export { minWindowWidth, openSidePanel, toggleSidePanel } from './logic/sidePanels';
export type { SidePanel } from './logic/sidePanels';
// The order of saved cards outlives the open project (the storage sweeps keep it).
export { FAV_ORDER_KEY, QUOTA_EXCEEDED_EVENT } from './storage/workingStorage';
export type { UndoStep } from './state/workspaceState';
export { emptyRecords } from './state/workspaceState';
// Pieces of the page's look that the board's own dialogs and menus share.
export { Dialog } from './ui/Dialog';
export type { DialogButton } from './ui/Dialog';
export { usePopoverDismiss, usePopoverPlacement } from './ui/usePopover';
export { TrackOutline } from './ui/TrackOutline';
