// The probe's query and its results. The search runs over every board on each keystroke; on a long
// project one run takes several frames, so there it waits for a pause in typing instead.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { ProbeInput, ProbeResults } from '../logic';
import { probeSearch } from '../logic';

/** A search that fits in this much of a frame runs on the keystroke itself. */
export const PROBE_FRAME_BUDGET_MS = 12;
/** A slower search waits until typing has paused this long. */
export const PROBE_DEFER_MS = 140;
/** Before any search has been timed, its cost is guessed from the slot count (the bench's rate). */
const ESTIMATED_MS_PER_SLOT = 0.03;

export interface ProbeSearch {
  /** The text in the search field. */
  query: string;
  setQuery(value: string): void;
  /** The trimmed query the results belong to; behind `query` while a search is deferred. */
  searchedQuery: string;
  results: ProbeResults;
  pending: boolean;
  /** The results for the field's current text, searching at once if a search is still waiting. */
  resultsNow(): { query: string; results: ProbeResults };
}

function estimatedCost(input: ProbeInput): number {
  let slots = 0;
  for (const board of input.boards) slots += board.slotIds.length;
  return slots * ESTIMATED_MS_PER_SLOT;
}

export function useProbeSearch(input: ProbeInput): ProbeSearch {
  const [query, setQueryText] = useState('');
  const [searchedQuery, setSearchedQuery] = useState('');
  const lastCost = useRef<number | null>(null);
  const timer = useRef<number | undefined>(undefined);

  const searched = useMemo(() => {
    const began = performance.now();
    const results = probeSearch(input, searchedQuery);
    return { query: searchedQuery, results, cost: performance.now() - began };
  }, [input, searchedQuery]);

  // An empty query returns at once and says nothing about what the next keystroke will cost.
  useEffect(() => {
    if (searched.query !== '') lastCost.current = searched.cost;
  }, [searched]);

  useEffect(() => () => window.clearTimeout(timer.current), []);

  const setQuery = useCallback(
    (value: string) => {
      setQueryText(value);
      window.clearTimeout(timer.current);
      const next = value.trim();
      const cost = lastCost.current ?? estimatedCost(input);
      if (next === '' || cost <= PROBE_FRAME_BUDGET_MS) {
        setSearchedQuery(next);
      } else {
        timer.current = window.setTimeout(() => setSearchedQuery(next), PROBE_DEFER_MS);
      }
    },
    [input],
  );

  const pending = query.trim() !== searched.query;
  const resultsNow = useCallback(() => {
    const now = query.trim();
    return now === searched.query
      ? { query: now, results: searched.results }
      : { query: now, results: probeSearch(input, now) };
  }, [input, query, searched]);

  return {
    query,
    setQuery,
    searchedQuery: searched.query,
    results: searched.results,
    pending,
    resultsNow,
  };
}
