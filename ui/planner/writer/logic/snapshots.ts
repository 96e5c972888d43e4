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
