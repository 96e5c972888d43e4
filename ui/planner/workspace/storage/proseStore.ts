// The boards' prose in working storage: content-addressed chunks in a pack file per board, and a
// journal of what changed since the pack. The registry holds each slot's references, so an edit
// of one beat writes one chunk and one reference, whatever the size of the project, and a
// rearranged board moves references, never text. Every write goes through the ordered data-file
// queue: a chunk reaches the disk before any registry or journal that refers to it.
import {
  PROSE_FIELDS,
  chunkFileText,
  chunkOf,
  chunksIn,
  isDemoBoard,
  leanBoard,
  proseFiles,
  readJournal,
  resolveStoredBoard,
  storedProseOf,
} from '../../model';
import type {
  Chunk,
  ChunkRef,
  PlannerBoard,
  ProseChanges,
  ProseField,
  ProseRefs,
} from '../../model';
import { whenIdle } from '../../../platform/idle';
import { dataFilesIdle, readDataFile, writeDataFileText } from './dataFiles';

/** Past this many characters of chunks in its journal, a board's pack is written afresh. */
const JOURNAL_LIMIT = 64 * 1024;
/** How long a pack waits for idle time at most. */
const PACK_IDLE_WAIT_MS = 3000;

interface BoardProse {
  boardId: string;
  /** The references' version in the registry; the journal's changes apply over it. */
  seq: number;
  /** References as the registry holds them (at `seq`). */
  stored: ProseRefs;
  /** References now: the stored ones with `changes` applied. */
  refs: ProseRefs;
  changes: ProseChanges;
  /** The prose arrays the current references describe. */
  values: Partial<Record<ProseField, unknown>>;
  /** Chunks in the pack on disk. */
  packed: Set<ChunkRef>;
  /** Chunks not in the pack, with their text: the journal's. */
  journal: Map<ChunkRef, string>;
  journalLength: number;
  /** The journal gained chunks since it was last queued for writing. */
  journalDirty: boolean;
  /** Chunk references by value (strings by text, arrays by identity), to avoid hashing again. */
  known: Map<unknown, ChunkRef>;
  packing: boolean;
}

const boards = new Map<string, BoardProse>();

const sameSlot = (a: unknown, b: unknown): boolean =>
  a === b ||
  (Array.isArray(a) &&
    Array.isArray(b) &&
    a.length === b.length &&
    a.every((item, i) => item === b[i]));

function refOf(state: BoardProse, value: unknown): ChunkRef | null {
  if (value === null || value === undefined) return null;
  const known = state.known.get(value);
  if (known !== undefined) return known;
  const chunk = chunkOf(value) as Chunk;
  state.known.set(value, chunk.ref);
  if (!state.packed.has(chunk.ref) && !state.journal.has(chunk.ref)) {
    state.journal.set(chunk.ref, chunk.text);
    state.journalLength += chunk.text.length;
    state.journalDirty = true;
  }
  return chunk.ref;
}

/**
 * Bring a board's references up to its prose arrays. Slots whose value did not change keep
 * their reference; only new values are hashed. Returns the fields whose references changed.
 */
function updateRefs(state: BoardProse, board: PlannerBoard): ProseField[] {
  const changed: ProseField[] = [];
  for (const field of PROSE_FIELDS) {
    const values = board[field] as unknown;
    const previous = state.values[field];
    if (values === previous) continue;
    state.values[field] = values;
    if (!Array.isArray(values)) {
      if (state.refs[field] !== undefined) changed.push(field);
      delete state.refs[field];
      continue;
    }
    const before = Array.isArray(previous) ? previous : [];
    const beforeRefs = state.refs[field] ?? [];
    state.refs[field] = values.map((value, slot) =>
      slot < before.length && slot < beforeRefs.length && sameSlot(value, before[slot])
        ? beforeRefs[slot]
        : refOf(state, value),
    );
    changed.push(field);
  }
  return changed;
}

function freshState(boardId: string): BoardProse {
  return {
    boardId,
    seq: 0,
    stored: {},
    refs: {},
    changes: {},
    values: {},
    packed: new Set(),
    journal: new Map(),
    journalLength: 0,
    journalDirty: false,
    known: new Map(),
    packing: false,
  };
}

/**
 * The journal file's text, as it stands when it is sent: made whole at once, so its references
 * and its chunks are of the same moment (a journal is small; the pack is the long file).
 */
function journalText(state: BoardProse): string {
  const chunks = [...state.journal].map(([ref, text]) => ({ ref, text }));
  return [...chunkFileText({ seq: state.seq, changes: state.changes }, chunks)].join('');
}

function writeJournal(state: BoardProse): void {
  state.journalDirty = false;
  void writeDataFileText(proseFiles(state.boardId).journal, () => journalText(state));
  if (state.journalLength > JOURNAL_LIMIT) schedulePack(state);
}

/** Every chunk the board's references name, made from its values as the pack is written. */
function* currentChunks(refs: ProseRefs, values: BoardProse['values']): Generator<Chunk> {
  const seen = new Set<ChunkRef>();
  for (const field of PROSE_FIELDS) {
    const list = refs[field];
    const items = values[field];
    if (!list || !Array.isArray(items)) continue;
    for (let slot = 0; slot < list.length; slot += 1) {
      const ref = list[slot];
      if (ref === null || seen.has(ref)) continue;
      seen.add(ref);
      yield { ref, text: JSON.stringify(items[slot]) };
    }
  }
}

/**
 * Write the board's pack afresh: every chunk its references name now. Taken when nothing else
 * is on its way to the disk, so what the disk holds is what memory holds; the journal keeps its
 * chunks until the new pack is in place, then only those the pack lacks.
 */
function writePack(state: BoardProse): Promise<void> {
  const refs: ProseRefs = {};
  for (const field of PROSE_FIELDS) if (state.refs[field]) refs[field] = state.refs[field]!.slice();
  const values = { ...state.values };
  const inPack = new Set<ChunkRef>();
  for (const field of PROSE_FIELDS) for (const ref of refs[field] ?? []) if (ref) inPack.add(ref);
  state.packing = true;
  const written = writeDataFileText(proseFiles(state.boardId).pack, () =>
    shortAsOne(chunkFileText({ board: state.boardId }, currentChunks(refs, values))),
  );
  return written.then(() => {
    state.packing = false;
    state.packed = inPack;
    for (const ref of [...state.journal.keys()]) {
      if (inPack.has(ref)) {
        state.journalLength -= state.journal.get(ref)!.length;
        state.journal.delete(ref);
      }
    }
    // Values hashed before and no longer on the board need not be remembered.
    state.known = new Map(
      [...state.known].filter(([, ref]) => inPack.has(ref) || state.journal.has(ref)),
    );
    writeJournal(state);
  });
}

/** Past this length a pack is written in parts between tasks; shorter, in one message at once. */
const ONE_MESSAGE_LENGTH = 64 * 1024;

/**
 * Pieces of text as one string when they are short (the common case: a new or small board, sent
 * at once with nothing to wait for), or as the pieces themselves when they run long.
 */
function shortAsOne(pieces: Iterator<string>): string | Iterable<string> {
  const head: string[] = [];
  let length = 0;
  for (let next = pieces.next(); !next.done; next = pieces.next()) {
    head.push(next.value);
    length += next.value.length;
    if (length > ONE_MESSAGE_LENGTH) {
      return (function* () {
        yield* head;
        for (let rest = pieces.next(); !rest.done; rest = pieces.next()) yield rest.value;
      })();
    }
  }
  return head.join('');
}

function schedulePack(state: BoardProse): void {
  if (state.packing) return;
  state.packing = true;
  const attempt = (): void => {
    whenIdle(() => {
      if (!boards.has(state.boardId)) return;
      if (!dataFilesIdle()) {
        setTimeout(attempt, 250);
        return;
      }
      void writePack(state);
    }, PACK_IDLE_WAIT_MS);
  };
  attempt();
}

/**
 * The registry's stored form of the boards: each board's prose replaced by its references (demo
 * boards, whose texts come from the built-in demo, are stored as they are). New chunks go to the
 * journal first, and a board met for the first time gets its pack, both queued before the
 * registry that refers to them. Call with the boards already stripped for storage.
 */
export function leanRegistryBoards(stripped: readonly PlannerBoard[]): unknown[] {
  return stripped.map((board) => {
    if (isDemoBoard(board)) return board;
    let state = boards.get(board.id);
    if (!state) {
      state = freshState(board.id);
      boards.set(board.id, state);
    }
    // Never stored yet (perhaps warmed by `proseWarmSteps`): its first write is a pack.
    const first = state.seq === 0;
    const fields = updateRefs(state, board);
    if (first) {
      // Everything is new: straight into a pack rather than the journal.
      state.journal.clear();
      state.journalLength = 0;
      state.journalDirty = false;
      void writePack(state);
    }
    if (first || fields.length > 0 || Object.keys(state.changes).length > 0) state.seq += 1;
    state.stored = { ...state.refs };
    state.changes = {};
    // New chunks reach the disk before the registry that names them.
    if (state.journalDirty) writeJournal(state);
    return leanBoard(board, { seq: state.seq, refs: state.stored });
  });
}

/** Slots hashed per step when a board's prose is prepared ahead of its first write. */
const WARM_SLOTS_PER_STEP = 150;

/**
 * Steps that hash the prose of boards never stored yet (a project just opened), a few slots
 * each, ahead of the registry write that needs their references: a caller with time to spare
 * runs them in separate tasks, so a long project's first write is no single long pause.
 */
export function proseWarmSteps(list: readonly PlannerBoard[]): Array<() => void> {
  const steps: Array<() => void> = [];
  for (const board of list) {
    if (isDemoBoard(board) || (boards.get(board.id)?.seq ?? 0) > 0) continue;
    for (let from = 0; from < board.slotIds.length; from += WARM_SLOTS_PER_STEP) {
      steps.push(() => {
        let state = boards.get(board.id);
        if (!state) {
          state = freshState(board.id);
          boards.set(board.id, state);
        }
        if (state.seq > 0) return;
        for (const field of PROSE_FIELDS) {
          const values = board[field] as unknown;
          if (!Array.isArray(values)) continue;
          for (const value of values.slice(from, from + WARM_SLOTS_PER_STEP)) refOf(state, value);
        }
      });
    }
  }
  return steps;
}

/** True when `next` differs from `previous` only in the text of its prose, slot for slot. */
export function onlyProseChanged(previous: PlannerBoard, next: PlannerBoard): boolean {
  if (previous.id !== next.id || isDemoBoard(next)) return false;
  const a = previous as unknown as Record<string, unknown>;
  const b = next as unknown as Record<string, unknown>;
  const prose = new Set<string>(PROSE_FIELDS);
  for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) {
    if (!prose.has(key) && a[key] !== b[key]) return false;
  }
  return PROSE_FIELDS.every((field) => {
    const [x, y] = [a[field], b[field]];
    return x === y || (Array.isArray(x) && Array.isArray(y) && x.length === y.length);
  });
}

/**
 * Keep a change of the shown board's prose alone: its new chunks and changed references go to
 * the board's journal; the registry is not written. False when the board's prose is not in the
 * store yet (the caller writes the registry instead).
 */
export function writeProseChange(board: PlannerBoard): boolean {
  const state = boards.get(board.id);
  if (!state) return false;
  const fields = updateRefs(state, board);
  for (const field of fields) {
    const refs = state.refs[field];
    const stored = state.stored[field];
    if (!refs || !stored || refs.length !== stored.length) return false;
    const changes: Record<string, ChunkRef | null> = {};
    refs.forEach((ref, slot) => {
      if (ref !== stored[slot]) changes[slot] = ref;
    });
    state.changes[field] = changes;
  }
  if (fields.length > 0) writeJournal(state);
  return true;
}

/**
 * Stored boards made whole again: a board stored with references gets its prose back from its
 * pack and journal (the journal's changes apply when they follow the stored references). The
 * store takes up the board where it stands. Boards stored whole are returned as they are.
 */
export async function resolveStoredBoards(stored: unknown[]): Promise<unknown[]> {
  return Promise.all(
    stored.map(async (raw) => {
      const prose = storedProseOf(raw);
      if (!prose || typeof (raw as { id?: unknown }).id !== 'string') return raw;
      const id = (raw as { id: string }).id;
      const files = proseFiles(id);
      const [packFile, journalFile] = await Promise.all([
        readDataFile(files.pack),
        readDataFile(files.journal),
      ]);
      const packed = chunksIn(packFile);
      const journaled = chunksIn(journalFile);
      const chunks = new Map([...packed, ...journaled]);
      const journal = readJournal(journalFile);
      const { board, missing } = resolveStoredBoard(
        raw as Record<string, unknown>,
        prose,
        journal,
        chunks,
      );
      if (missing > 0) console.error('Prose chunks missing:', missing, 'of board', id);
      adopt(id, prose.seq, board, packed, journaled);
      return board;
    }),
  );
}

/** Take up a board just read back: what its files hold is what the store knows is on disk. */
function adopt(
  boardId: string,
  seq: number,
  board: Record<string, unknown>,
  packed: Map<ChunkRef, unknown>,
  journaled: Map<ChunkRef, unknown>,
): void {
  const state = freshState(boardId);
  state.seq = seq;
  state.packed = new Set(packed.keys());
  for (const [ref, value] of journaled) {
    if (state.packed.has(ref)) continue;
    const text = JSON.stringify(value);
    state.journal.set(ref, text);
    state.journalLength += text.length;
  }
  updateRefs(state, board as unknown as PlannerBoard);
  // The registry is written again with these references (and a new version) at the next change.
  state.stored = { ...state.refs };
  boards.set(boardId, state);
}

/** Forget every board's prose state (another project was put in place). */
export function forgetProse(keep: readonly string[] = []): void {
  const kept = new Set(keep);
  for (const id of [...boards.keys()]) if (!kept.has(id)) boards.delete(id);
}
