// Building the .qlry document from the open project, and writing it as text.
import { assembleProject } from './assembleProject';
import type { PlannerBoard } from './boardTypes';
import { newBoard } from './newBoard';
import type { CollaboratorRecord, PlannerProject, ProjectRecords } from './projectTypes';
import { jsonPieces } from './jsonPieces';
import { isBeatSnapshotKey } from './storageKeys';

export interface BuildDocumentInput {
  /** The project's boards in board order, as stored. */
  boards: readonly PlannerBoard[];
  /** The shown board's latest state, which replaces its stored record; null when none is shown. */
  shownBoard: PlannerBoard | null;
  records: ProjectRecords;
  /** Local-storage entries as [key, text]; beat-writer snapshot lists among them are carried. */
  storageEntries?: Iterable<readonly [string, string | null]>;
  /** Present only for "Save for Collaboration". */
  collaboration?: {
    collaborator: CollaboratorRecord;
    baseSnapshot: Record<string, unknown>;
  } | null;
  now: Date;
}

function beatSnapshotsFrom(
  entries: Iterable<readonly [string, string | null]>,
): Record<string, unknown[]> {
  const snapshots: Record<string, unknown[]> = {};
  for (const [key, text] of entries) {
    if (!isBeatSnapshotKey(key) || text === null) continue;
    try {
      const list: unknown = JSON.parse(text);
      if (Array.isArray(list)) snapshots[key] = list;
    } catch {
      // A snapshot list that no longer parses is left behind rather than failing the save.
    }
  }
  return snapshots;
}

/** The current project as a document: every board (the shown one up to date) and every record. */
export function buildDocument(input: BuildDocumentInput): PlannerProject {
  const { shownBoard, records } = input;
  let planners = input.boards.map((board) =>
    shownBoard && board.id === shownBoard.id ? shownBoard : board,
  );
  if (shownBoard && !planners.includes(shownBoard)) planners.push(shownBoard);
  if (planners.length === 0) planners = [newBoard()];
  const active = shownBoard ?? planners[0];

  const project = assembleProject({
    savedAt: input.now.toISOString(),
    planners,
    active,
    records,
    beatSnapshots: beatSnapshotsFrom(input.storageEntries ?? []),
  });
  if (input.collaboration) {
    project.collaborator = input.collaboration.collaborator;
    project.baseSnapshot = input.collaboration.baseSnapshot;
  }
  return project;
}

/** The document as written to a file: JSON with two-space indentation. */
export function serialiseDocument(project: PlannerProject): string {
  return JSON.stringify(project, null, 2);
}

/**
 * The same text in small pieces, made as they are read, so that a long project is written
 * without one long pause. The project must not be changed until every piece has been read.
 */
export function serialiseDocumentInPieces(project: PlannerProject): Iterable<string> {
  return jsonPieces(project);
}
