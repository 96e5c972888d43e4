// Reading a .qlry document: the pure part (parse, check, normalise) and the storage effects it implies.
import { assembleProject } from './assembleProject';
import type { PlannerBoard } from './boardTypes';
import { isRecord, isUnsafeKey, mapOf } from './guards';
import type { RandomBytes } from './ids';
import { newUuid } from './ids';
import { newBoard } from './newBoard';
import { migrateCharacterColours } from './palette';
import type { CollaboratorRecord, PlannerProject, PlannerRegistry } from './projectTypes';
import { MAX_BOARDS, RefusedInput, readBoard } from './readBoard';
import { readCollaborator } from './readRecords';
import { readRecords } from './recordTable';
import type { ReadEffects } from './readEffects';
import { readEffects } from './readEffects';
import { isBeatSnapshotKey } from './storageKeys';

export const INVALID_DOCUMENT_MESSAGE = 'Invalid .qlry file.';

/** Deeper nesting than any document of ours has; refusing it keeps later recursion safe. */
const MAX_NESTING = 200;

/**
 * More entries in one list or map than any story of ours has (slots stop at 20,000, a stack at
 * 1,000): a document past it is refused whole, before any of it is worked on, so a hostile one
 * cannot hold the page.
 */
export const MAX_LIST_ENTRIES = 100_000;

export const TOO_LARGE_MESSAGE =
  'This file is larger than Quillory can open: one of its lists holds more than 100,000 entries.';

export interface ReadDocumentSuccess {
  ok: true;
  project: PlannerProject;
  /** The board to show (the one named by `activeId`). */
  activeBoard: PlannerBoard;
  /** The project namespace: the first board's id. */
  namespace: string;
  collaborator: CollaboratorRecord | null;
  baseSnapshot: Record<string, unknown> | null;
  /** What the workspace writes and clears once it takes the document; see `ReadEffects`. */
  effects: ReadEffects;
}

export interface ReadDocumentFailure {
  ok: false;
  /**
   * "not-json": the text does not parse; "invalid": it parses but is no project document;
   * "too-large": a list in it is longer than any story's (`message` says so).
   */
  reason: 'not-json' | 'invalid' | 'too-large';
  message: string;
}

export type ReadDocumentResult = ReadDocumentSuccess | ReadDocumentFailure;

/**
 * Parse JSON, refusing nesting deeper than `limit`, and drop keys that would reach a prototype
 * wherever they occur. JSON.parse itself does not recurse, so the parsed value is checked with
 * an explicit stack instead of scanning the text: a long document is mostly prose, and its
 * containers are few next to its characters.
 */
function parseJson(text: string, limit: number): { value: unknown } | 'too-deep' | 'too-large' {
  const value: unknown = JSON.parse(text);
  const unsafeKeys = text.includes('"__proto__"');
  const stack: Array<[unknown, number]> = [[value, 1]];
  while (stack.length > 0) {
    const [item, depth] = stack.pop()!;
    if (typeof item !== 'object' || item === null) continue;
    if (depth > limit) return 'too-deep';
    if (Array.isArray(item)) {
      if (item.length > MAX_LIST_ENTRIES) return 'too-large';
      for (const child of item) if (typeof child === 'object') stack.push([child, depth + 1]);
      continue;
    }
    const record = item as Record<string, unknown>;
    const keys = Object.keys(record);
    if (keys.length > MAX_LIST_ENTRIES) return 'too-large';
    for (const key of keys) {
      // JSON.parse makes "__proto__" an own property; removing it keeps it from being copied
      // into a record later, where assigning it would replace the record's prototype.
      if (unsafeKeys && isUnsafeKey(key)) delete record[key];
      else if (typeof record[key] === 'object') stack.push([record[key], depth + 1]);
    }
  }
  return { value };
}

const invalid = (): ReadDocumentFailure => ({
  ok: false,
  reason: 'invalid',
  message: INVALID_DOCUMENT_MESSAGE,
});

/**
 * Read a document's text into a complete, checked project. Nothing is changed anywhere: on
 * failure the open project stays as it is; on success the caller applies `effects`.
 */
export function readDocument(text: string, random?: RandomBytes): ReadDocumentResult {
  if (typeof text !== 'string') return invalid();
  let parsed: ReturnType<typeof parseJson>;
  try {
    parsed = parseJson(text, MAX_NESTING);
  } catch {
    return { ok: false, reason: 'not-json', message: 'The file is not valid JSON.' };
  }
  if (parsed === 'too-deep') return invalid();
  if (parsed === 'too-large') return { ok: false, reason: 'too-large', message: TOO_LARGE_MESSAGE };
  const doc = parsed.value;
  if (!isRecord(doc) || !doc.version) return invalid();
  try {
    return readProject(doc, () => newUuid(random));
  } catch (error) {
    if (error instanceof RefusedInput || error instanceof RangeError) return invalid();
    throw error;
  }
}

function readBoards(raw: unknown, freshId: () => string) {
  const boards: PlannerBoard[] = [];
  const renamed = new Map<string, string>();
  if (!Array.isArray(raw)) return { boards, renamed };
  if (raw.length > MAX_BOARDS) throw new RefusedInput('too many boards');
  const seen = new Set<string>();
  for (const item of raw) {
    const board = readBoard(item, { freshId });
    if (!board) continue;
    const storedId = isRecord(item) && typeof item.id === 'string' ? item.id : null;
    if (seen.has(board.id)) board.id = freshId();
    if (storedId !== null && storedId !== board.id && !renamed.has(storedId)) {
      renamed.set(storedId, board.id);
    }
    seen.add(board.id);
    boards.push(board);
  }
  return { boards, renamed };
}

/** A copy of the shown board's duplicates (photos, act tags) taken from the document top level. */
function withTopLevelDuplicates(board: PlannerBoard, doc: Record<string, unknown>): PlannerBoard {
  const fromDoc = readBoard(
    {
      slotIds: board.slotIds,
      slotStacks: board.slotStacks,
      slotPhotos: doc.slotPhotos,
      stackPhotos: doc.stackPhotos,
      slotActTags: doc.slotActTags,
      stackActTags: doc.stackActTags,
    },
    { freshId: () => board.id },
  );
  if (!fromDoc) return board;
  const filled = { ...board };
  for (const field of ['slotPhotos', 'stackPhotos', 'slotActTags', 'stackActTags'] as const) {
    if (!Array.isArray(filled[field]) && Array.isArray(doc[field])) {
      Object.assign(filled, { [field]: fromDoc[field] });
    }
  }
  return filled;
}

function readProject(doc: Record<string, unknown>, freshId: () => string): ReadDocumentSuccess {
  const { boards, renamed } = readBoards(doc.planners, freshId);
  if (boards.length === 0) boards.push(newBoard('Board', 3, freshId()));
  const boardIds = (id: string): string => renamed.get(id) ?? id;

  const wantedId = typeof doc.activeId === 'string' ? boardIds(doc.activeId) : null;
  let activeIndex = boards.findIndex((board) => board.id === wantedId);
  if (activeIndex < 0) activeIndex = 0;
  boards[activeIndex] = withTopLevelDuplicates(boards[activeIndex], doc);
  const activeBoard = boards[activeIndex];

  const records = readRecords(doc, boardIds);
  records.charColors = migrateCharacterColours(records.charColors);
  const beatSnapshots = mapOf(doc.beatSnapshots, (list) =>
    Array.isArray(list) ? list : undefined,
  );
  for (const key of Object.keys(beatSnapshots)) {
    if (!isBeatSnapshotKey(key)) delete beatSnapshots[key];
  }

  const project = assembleProject({
    savedAt: typeof doc.savedAt === 'string' ? doc.savedAt : '',
    planners: boards,
    active: activeBoard,
    records,
    beatSnapshots,
  });
  const collaborator = readCollaborator(doc.collaborator);
  const baseSnapshot = isRecord(doc.baseSnapshot) ? doc.baseSnapshot : null;
  if (collaborator) project.collaborator = collaborator;
  if (baseSnapshot) project.baseSnapshot = baseSnapshot;

  const registry: PlannerRegistry = { planners: boards, activeId: activeBoard.id };
  return {
    ok: true,
    project,
    activeBoard,
    namespace: boards[0].id,
    collaborator,
    baseSnapshot,
    effects: readEffects(project, registry, {
      snapshots: Array.isArray(doc.snapshots),
      customTemplates: Array.isArray(doc.customTemplates),
      beatSnapshots: isRecord(doc.beatSnapshots),
    }),
  };
}
