// Saved versions of a beat's prose. A beat's list lives under a key made of its position
// (slot, stack); the project document carries the lists under the same keys. Entries record
// the board they were taken on, so boards of one project keep their own versions under a
// shared key; entries from before that (no board) belong to the project's first board.

export interface BeatSnapshot {
  ts: number;
  label: string;
  html: string;
  /** The board the version was taken on. */
  board?: string;
}

export const SNAPSHOT_LIMIT = 10;

export function snapshotKey(prefix: string, slot: number, stack: number): string {
  return `${prefix}${slot}:${stack}`;
}

/** "Snapshot 09:05" in local time. */
export function defaultSnapshotLabel(ts: number): string {
  const at = new Date(ts);
  const two = (n: number) => String(n).padStart(2, '0');
  return `Snapshot ${two(at.getHours())}:${two(at.getMinutes())}`;
}

function isSnapshot(value: unknown): value is BeatSnapshot {
  if (typeof value !== 'object' || value === null) return false;
  const entry = value as Record<string, unknown>;
  return (
    typeof entry.ts === 'number' &&
    Number.isInteger(entry.ts) &&
    typeof entry.label === 'string' &&
    typeof entry.html === 'string' &&
    (entry.board === undefined || typeof entry.board === 'string')
  );
}

/** The well-formed entries of a stored list (anything else reads as no entries). */
export function readSnapshotList(stored: unknown): BeatSnapshot[] {
  return Array.isArray(stored) ? stored.filter(isSnapshot) : [];
}

/** Whether an entry belongs to the shown board. */
export function ownedBy(entry: BeatSnapshot, boardId: string, firstBoardId: string): boolean {
  return entry.board === undefined ? boardId === firstBoardId : entry.board === boardId;
}

export interface BoardIdentity {
  boardId: string;
  firstBoardId: string;
}

/** The shown board's versions, newest first, at most ten. */
export function shownSnapshots(list: readonly BeatSnapshot[], who: BoardIdentity): BeatSnapshot[] {
  return list
    .filter((entry) => ownedBy(entry, who.boardId, who.firstBoardId))
    .sort((a, b) => b.ts - a.ts)
    .slice(0, SNAPSHOT_LIMIT);
}

/**
 * The stored list after saving a version on the shown board: it goes first, the board's own
 * versions are cut to ten, other boards' versions are kept as they are.
 */
export function withSnapshot(
  list: readonly BeatSnapshot[],
  snapshot: BeatSnapshot,
  who: BoardIdentity,
): BeatSnapshot[] {
  const own = shownSnapshots([snapshot, ...list], who);
  const others = list.filter((entry) => !ownedBy(entry, who.boardId, who.firstBoardId));
  return [...own, ...others];
}

export function withoutSnapshot(list: readonly BeatSnapshot[], ts: number, who: BoardIdentity) {
  return list.filter(
    (entry) => !(entry.ts === ts && ownedBy(entry, who.boardId, who.firstBoardId)),
  );
}

export function renamedSnapshot(
  list: readonly BeatSnapshot[],
  ts: number,
  label: string,
  who: BoardIdentity,
): BeatSnapshot[] {
  const name = label.trim();
  if (name === '') return [...list];
  return list.map((entry) =>
    entry.ts === ts && ownedBy(entry, who.boardId, who.firstBoardId)
      ? { ...entry, label: name }
      : entry,
  );
}

/** Where each moved version went: its identity, the key it left and the key it took. */
export interface SnapshotMove {
  entry: BeatSnapshot;
  from: string;
  to: string | null;
}

/**
 * The shown board's versions carried to where their beats went, given one relocation. Versions
 * of a removed beat go (their move records where they came from, so undo can bring them back);
 * other boards' versions stay where they are.
 */
export function relocateSnapshotLists(
  lists: Readonly<Record<string, BeatSnapshot[]>>,
  prefix: string,
  relocate: (slot: number, beat: number | null) => { slot: number; beat: number | null } | null,
  who: BoardIdentity,
): { lists: Record<string, BeatSnapshot[]>; moves: SnapshotMove[] } {
  const out: Record<string, BeatSnapshot[]> = {};
  const moves: SnapshotMove[] = [];
  const put = (key: string, entry: BeatSnapshot) => {
    if (!Object.prototype.hasOwnProperty.call(out, key)) {
      Object.defineProperty(out, key, {
        value: [],
        enumerable: true,
        writable: true,
        configurable: true,
      });
    }
    out[key].push(entry);
  };
  for (const key of Object.keys(lists)) {
    const match = new RegExp(
      `^${prefix.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(\\d+):(-?\\d+)$`,
    ).exec(key);
    for (const entry of lists[key]) {
      if (!match || !ownedBy(entry, who.boardId, who.firstBoardId)) {
        put(key, entry);
        continue;
      }
      const stack = Number(match[2]);
      const to = relocate(Number(match[1]), stack < 0 ? null : stack);
      if (!to) {
        moves.push({ entry, from: key, to: null });
        continue;
      }
      const target = snapshotKey(prefix, to.slot, to.beat === null ? -1 : to.beat);
      if (target !== key) moves.push({ entry, from: key, to: target });
      put(target, entry);
    }
  }
  for (const key of Object.keys(out)) out[key].sort((a, b) => b.ts - a.ts);
  return { lists: out, moves };
}

/** The lists with moves taken back, newest move first: each version returns where it was. */
export function revertSnapshotMoves(
  lists: Readonly<Record<string, BeatSnapshot[]>>,
  moves: readonly SnapshotMove[],
): Record<string, BeatSnapshot[]> {
  const out: Record<string, BeatSnapshot[]> = {};
  for (const key of Object.keys(lists)) {
    Object.defineProperty(out, key, {
      value: [...lists[key]],
      enumerable: true,
      writable: true,
      configurable: true,
    });
  }
  for (const move of [...moves].reverse()) {
    if (move.to !== null && Object.prototype.hasOwnProperty.call(out, move.to)) {
      out[move.to] = out[move.to].filter((entry) => entry.ts !== move.entry.ts);
    }
    if (!Object.prototype.hasOwnProperty.call(out, move.from)) {
      Object.defineProperty(out, move.from, {
        value: [],
        enumerable: true,
        writable: true,
        configurable: true,
      });
    }
    if (!out[move.from].some((entry) => entry.ts === move.entry.ts))
      out[move.from].push(move.entry);
  }
  for (const key of Object.keys(out)) out[key].sort((a, b) => b.ts - a.ts);
  return out;
}
