// Workspaces for the workspace tests: a new, unsaved project of one board, already shown.
import { newProjectBoard } from '../../model';
import type { Workspace } from './workspace';
import { emptyRecords } from './workspaceState';

/** Shows in `ws` a new project whose one board has `id` (and `name`, when given). */
export async function presentNewProject(ws: Workspace, id: string, name?: string): Promise<void> {
  const board = newProjectBoard(id);
  if (name !== undefined) board.name = name;
  await ws.present({
    boards: [board],
    activeId: board.id,
    records: emptyRecords(),
    binding: null,
    demo: false,
  });
}
