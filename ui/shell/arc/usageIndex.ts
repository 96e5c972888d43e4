// Where each card is used across the saved boards: built from the stored registry text in one
// pass. A registry that cannot be walked whole gives no index at all rather than half of one.

/** A card's id as the saved registry stores it. */
export type CardId = number;

export interface UsageRecord {
  plannerId: string;
  plannerName: string;
  slotIndex: number;
  slotTitle: string | null;
}

export type UsageIndex = ReadonlyMap<CardId, readonly UsageRecord[]>;

const EMPTY: UsageIndex = new Map();

class Malformed extends Error {}

function asArray(value: unknown): readonly unknown[] | null {
  return Array.isArray(value) ? value : null;
}

function text(value: unknown): string {
  if (typeof value !== 'string') throw new Malformed('board id and name must be text');
  return value;
}

export function buildUsageIndex(registryText: string | null): UsageIndex {
  if (registryText === null) return EMPTY;
  try {
    const registry = JSON.parse(registryText) as unknown;
    const planners = asArray((registry as { planners?: unknown } | null)?.planners);
    if (!planners) return EMPTY;
    const index = new Map<CardId, UsageRecord[]>();
    const add = (id: unknown, record: UsageRecord) => {
      if (id === null || id === undefined) return;
      if (typeof id !== 'number') throw new Malformed('card ids are numbers');
      const list = index.get(id);
      if (list) list.push(record);
      else index.set(id, [record]);
    };
    for (const board of planners) {
      const b = board as Record<string, unknown>;
      const slotIds = asArray(b.slotIds);
      if (!slotIds) throw new Malformed('a board without slotIds');
      const titles = asArray(b.titles);
      const stacks = asArray(b.slotStacks);
      const plannerId = text(b.id);
      const plannerName = text(b.name);
      for (let i = 0; i < slotIds.length; i++) {
        const title = titles?.[i];
        const record = {
          plannerId,
          plannerName,
          slotIndex: i,
          slotTitle: typeof title === 'string' ? title : null,
        };
        add(slotIds[i], record);
        const stack = stacks?.[i];
        if (stack === null || stack === undefined) continue;
        const beats = asArray(stack);
        if (!beats) throw new Malformed('a stack that is not a list');
        for (const beatCard of beats) add(beatCard, { ...record });
      }
    }
    return index;
  } catch {
    return EMPTY;
  }
}
