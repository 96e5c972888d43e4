// Small hooks the drawer and the search share: card records from the planner's card cache
// and the brief "✓ Added" acknowledgement.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { CardId, PlannerCard } from '../../model';
import { plannerCards } from '../../workspace';

/** How long "✓ Added" stays after a card went onto the board. */
export const ADDED_FLASH_MS = 1400;

export interface CardRecords {
  lookup(id: CardId): PlannerCard | undefined;
  /** True while cards among the ids are still being fetched. */
  loading: boolean;
}

/**
 * The cached cards for `ids`, fetching those the cache lacks. The cache has no change events,
 * so the hook re-renders once its own fetch has settled.
 */
export function useCardRecords(ids: readonly CardId[]): CardRecords {
  const key = ids.join(',');
  const [settled, setSettled] = useState<string | null>(null);
  useEffect(() => {
    const cache = plannerCards();
    const wanted = key === '' ? [] : key.split(',').map(Number);
    if (!wanted.some((id) => !cache.has(id))) return;
    let live = true;
    void cache.ensure(wanted).finally(() => {
      if (live) setSettled(key);
    });
    return () => {
      live = false;
    };
  }, [key]);
  const cache = plannerCards();
  return {
    lookup: (id) => cache.get(id),
    loading: settled !== key && ids.some((id) => !cache.has(id)),
  };
}

/** Marks keys for a moment ("✓ Added"); every timer is cleared with the component. */
export function useFlash(ms = ADDED_FLASH_MS) {
  const [lit, setLit] = useState<ReadonlySet<string>>(() => new Set());
  const timers = useRef(new Map<string, ReturnType<typeof setTimeout>>());
  useEffect(() => {
    const pending = timers.current;
    return () => pending.forEach((timer) => clearTimeout(timer));
  }, []);
  const flash = useCallback(
    (key: string) => {
      const pending = timers.current;
      const earlier = pending.get(key);
      if (earlier) clearTimeout(earlier);
      setLit((keys) => new Set(keys).add(key));
      pending.set(
        key,
        setTimeout(() => {
          pending.delete(key);
          setLit((keys) => {
            const next = new Set(keys);
            next.delete(key);
            return next;
          });
        }, ms),
      );
    },
    [ms],
  );
  const isLit = useCallback((key: string) => lit.has(key), [lit]);
  return { flash, isLit };
}
