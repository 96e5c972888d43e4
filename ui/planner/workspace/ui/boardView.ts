// The boundary between the workspace and whatever draws the board: the workspace hands over the
// shown board and its actions; Stack Mode (and the modes after it) plug in here.
import type { ComponentType } from 'react';
import type { PlannerBoard, ProjectRecords } from '../../model';
import type { Mode, Workspace } from '../state/workspace';

export interface BoardViewProps {
  board: PlannerBoard;
  records: ProjectRecords;
  mode: Mode;
  activeTrack: number | null;
  /** Edits go through the workspace's named actions (`editBoard`, `setActiveTrack`, …). */
  workspace: Workspace;
}

export type BoardViewComponent = ComponentType<BoardViewProps>;
