// Prose kept apart from the board registry, in content-addressed chunks: the registry holds, for
// each slot, the reference of its scene prose, beat prose and synopsis, and the text itself
// lives in the board's prose files. An edit then writes what changed (one chunk and a
// reference), never the whole project, and a board rearranged moves references, not text.
// Pure: the workspace's prose store does the writing.
import type { PlannerBoard } from './boardTypes';
import { isRecord } from './guards';

/** The board's per-slot arrays that carry the writing: scene prose, beat prose, synopses. */
export const PROSE_FIELDS = ['notes', 'stackNotes', 'slotSynopses'] as const;
export type ProseField = (typeof PROSE_FIELDS)[number];

/** A chunk's reference: the hash of its JSON text and the text's length. */
export type ChunkRef = string;

/** Per prose field, each slot's chunk reference (null where the slot has none). */
export type ProseRefs = Partial<Record<ProseField, (ChunkRef | null)[]>>;

/** What a stored (lean) board carries in place of its prose. */
export interface StoredProse {
  /** Bumped each time the registry is written with new references for this board. */
  seq: number;
  refs: ProseRefs;
}

/** The field of a stored board that holds its prose references. */
export const STORED_PROSE_FIELD = 'storedProse';

/** Files of one board's prose: the pack and the journal of what changed since. */
export function proseFiles(boardId: string): { pack: string; journal: string } {
  return {
    pack: `mrw-prose-v1-${boardId}.json`,
    journal: `mrw-prose-journal-v1-${boardId}.json`,
  };
}

/**
 * Two independent 32-bit mixes of the text (a variant of cyrb53's), as 64 bits of hash. With the
 * length beside them, two different chunks of one board sharing a reference is not a practical
 * concern (about one in 10^10 for a board of a hundred thousand chunk versions).
 */
export function chunkRef(text: string): ChunkRef {
  let h1 = 0xdeadbeef;
  let h2 = 0x41c6ce57;
  for (let i = 0; i < text.length; i += 1) {
    const c = text.charCodeAt(i);
    h1 = Math.imul(h1 ^ c, 2654435761);
    h2 = Math.imul(h2 ^ c, 1597334677);
  }
  h1 = Math.imul(h1 ^ (h1 >>> 16), 2246822507) ^ Math.imul(h2 ^ (h2 >>> 13), 3266489909);
  h2 = Math.imul(h2 ^ (h2 >>> 16), 2246822507) ^ Math.imul(h1 ^ (h1 >>> 13), 3266489909);
  const part = (h: number) => (h >>> 0).toString(36).padStart(7, '0');
  return `${part(h1)}${part(h2)}-${text.length.toString(36)}`;
}

/** A chunk: its reference and its JSON text. */
export interface Chunk {
  ref: ChunkRef;
  text: string;
}

/** The chunk of one slot's value of a prose field; null when the slot has none. */
export function chunkOf(value: unknown): Chunk | null {
  if (value === null || value === undefined) return null;
  const text = JSON.stringify(value);
  return { ref: chunkRef(text), text };
}

/** The stored form of a board: its prose fields replaced by their references. */
export function leanBoard(board: PlannerBoard, prose: StoredProse): Record<string, unknown> {
  const lean: Record<string, unknown> = { ...board };
  for (const field of PROSE_FIELDS) delete lean[field];
  lean[STORED_PROSE_FIELD] = prose;
  return lean;
}

/** The prose references a stored board carries; null for a board stored whole (older forms). */
export function storedProseOf(stored: unknown): StoredProse | null {
  if (!isRecord(stored)) return null;
  const prose = stored[STORED_PROSE_FIELD];
  if (!isRecord(prose) || typeof prose.seq !== 'number' || !isRecord(prose.refs)) return null;
  const refs: ProseRefs = {};
  for (const field of PROSE_FIELDS) {
    const list = prose.refs[field];
    if (Array.isArray(list)) {
      refs[field] = list.map((ref) => (typeof ref === 'string' ? ref : null));
    }
  }
  return { seq: prose.seq, refs };
}

/** Per field, slot index → reference: changes over the references the registry holds. */
export type ProseChanges = Partial<Record<ProseField, Record<string, ChunkRef | null>>>;

/**
 * A board's prose journal as read back: the reference changes made since the registry was
 * written with references `seq` (the file also holds the chunks its pack lacks).
 */
export interface ProseJournal {
  seq: number;
  changes: ProseChanges;
}

/** The chunks of a pack or journal file; an empty map for anything else. */
export function chunksIn(file: unknown): Map<ChunkRef, unknown> {
  const chunks = new Map<ChunkRef, unknown>();
  if (isRecord(file) && isRecord(file.chunks)) {
    for (const [ref, value] of Object.entries(file.chunks)) chunks.set(ref, value);
  }
  return chunks;
}

/** A journal file read back; null when it is not one. */
export function readJournal(file: unknown): ProseJournal | null {
  if (!isRecord(file) || typeof file.seq !== 'number') return null;
  const changes: ProseChanges = {};
  if (isRecord(file.changes)) {
    for (const field of PROSE_FIELDS) {
      const map = file.changes[field];
      if (!isRecord(map)) continue;
      const clean: Record<string, ChunkRef | null> = {};
      for (const [slot, ref] of Object.entries(map)) {
        if (/^\d+$/.test(slot)) clean[slot] = typeof ref === 'string' ? ref : null;
      }
      changes[field] = clean;
    }
  }
  return { seq: file.seq, changes };
}

/**
 * A stored board made whole again: its prose arrays rebuilt from the references (with the
 * journal's changes when they follow the stored references) and the chunks. References whose
 * chunk is missing are counted and left empty.
 */
export function resolveStoredBoard(
  stored: Record<string, unknown>,
  prose: StoredProse,
  journal: ProseJournal | null,
  chunks: ReadonlyMap<ChunkRef, unknown>,
): { board: Record<string, unknown>; missing: number } {
  const board: Record<string, unknown> = { ...stored };
  delete board[STORED_PROSE_FIELD];
  let missing = 0;
  const changes = journal && journal.seq === prose.seq ? journal.changes : {};
  for (const field of PROSE_FIELDS) {
    const refs = prose.refs[field];
    if (!refs) continue;
    const changed = changes[field] ?? {};
    board[field] = refs.map((stored, slot) => {
      const ref = Object.prototype.hasOwnProperty.call(changed, slot) ? changed[slot] : stored;
      if (ref === null) return null;
      if (!chunks.has(ref)) {
        missing += 1;
        return null;
      }
      return chunks.get(ref);
    });
  }
  return { board, missing };
}

/**
 * The text of a pack or journal file, in pieces: the chunks are JSON already and are copied in
 * as they are, a piece at a time, so a long board's pack is written without one long pause.
 */
export function* chunkFileText(
  header: Record<string, unknown>,
  chunks: Iterable<Chunk>,
): Generator<string> {
  const head = JSON.stringify(header);
  yield `${head.slice(0, -1)}${head.length > 2 ? ',' : ''}"chunks":{`;
  let first = true;
  for (const chunk of chunks) {
    yield `${first ? '' : ','}${JSON.stringify(chunk.ref)}:${chunk.text}`;
    first = false;
  }
  yield '}}';
}
