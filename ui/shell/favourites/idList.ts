// Pure operations on a stored favourites list: an ordered set of card ids, oldest first.

export type CardKey = number | string;

/** The stored text as a list of ids; anything unreadable gives an empty list. */
export function parseIdList(text: string | null): CardKey[] {
  if (text === null) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  const seen = new Set<CardKey>();
  for (const item of parsed) {
    if ((typeof item === 'number' && Number.isFinite(item)) || typeof item === 'string') {
      seen.add(item);
    }
  }
  return [...seen];
}

/** Adds the id at the end when absent, removes it when present. */
export function toggleId(list: readonly CardKey[], id: CardKey): CardKey[] {
  return list.includes(id) ? list.filter((x) => x !== id) : [...list, id];
}
