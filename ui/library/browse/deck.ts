// Discover's deck: the techniques not yet studied, shuffled, and the seen set that persists.
import { readStorage, writeStorage } from '../../platform/storage';

export const SEEN_KEY = 'mrw-seen';

/** Fisher–Yates: every order equally likely, given a uniform `random` in [0, 1). */
export function shuffle<T>(items: readonly T[], random: () => number = Math.random): T[] {
  const deck = [...items];
  for (let i = deck.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1));
    [deck[i], deck[j]] = [deck[j], deck[i]];
  }
  return deck;
}

/** The unseen ids of a stage ("All" for every stage), shuffled. */
export function buildDeck(
  ids: readonly { id: number; storyStage: string }[],
  seen: ReadonlySet<number>,
  stage: string,
  random: () => number = Math.random,
): number[] {
  return shuffle(
    ids
      .filter((t) => !seen.has(t.id) && (stage === 'All' || t.storyStage === stage))
      .map((t) => t.id),
    random,
  );
}

/** "12 remaining" and the rounded percentage; nothing for an empty deck. */
export function deckProgress(
  position: number,
  size: number,
): { remaining: number; percent: number } | null {
  if (size === 0) return null;
  return { remaining: size - position, percent: Math.round((position / size) * 100) };
}

/** The stored seen set; anything unreadable is an empty one. */
export function readSeen(text: string | null): Set<number> {
  if (text === null) return new Set();
  try {
    const parsed: unknown = JSON.parse(text);
    if (!Array.isArray(parsed)) return new Set();
    return new Set(parsed.filter((id): id is number => Number.isSafeInteger(id) && id > 0));
  } catch {
    return new Set();
  }
}

export function loadSeen(): Set<number> {
  return readSeen(readStorage(SEEN_KEY));
}

export function storeSeen(seen: ReadonlySet<number>): void {
  writeStorage(SEEN_KEY, JSON.stringify([...seen]));
}
