// The Index's requests, pages and summary, worked out from what the writer has chosen.
import { levelName } from '../cards';
import type { PsychLevel } from '../cards';

export const PAGE_SIZE = 20;

export type Selection =
  | { kind: 'all' }
  | { kind: 'category'; id: number; name: string }
  | { kind: 'psych' }
  | { kind: 'area'; slug: string; label: string }
  | { kind: 'lens'; lensName: string };

export type Pacing = 'Acceleration' | 'Static' | 'Deceleration';
export type Load = 'Low' | 'Medium' | 'High';

export interface PowerFilters {
  /** 0 when not set; 1–5 otherwise. */
  minSuspense: number;
  minEmpathy: number;
  minLogic: number;
  pacing: Pacing | null;
  load: Load | null;
}

export const NO_FILTERS: PowerFilters = {
  minSuspense: 0,
  minEmpathy: 0,
  minLogic: 0,
  pacing: null,
  load: null,
};

export interface IndexState {
  selection: Selection;
  filters: PowerFilters;
  level: PsychLevel | 'All';
  search: string;
  page: number;
}

export function isPsychView(selection: Selection): boolean {
  return selection.kind === 'psych' || selection.kind === 'area' || selection.kind === 'lens';
}

export function filtersSet(filters: PowerFilters): boolean {
  return (
    filters.minSuspense > 0 ||
    filters.minEmpathy > 0 ||
    filters.minLogic > 0 ||
    filters.pacing !== null ||
    filters.load !== null
  );
}

function query(entries: [string, string | number | null][]): string {
  const params = new URLSearchParams();
  for (const [key, value] of entries) if (value !== null) params.set(key, String(value));
  return params.toString();
}

/** The paths to ask for: techniques, psych cards or, with search text, both at once. */
export function indexRequests(state: IndexState): {
  techniques: string | null;
  psych: string | null;
} {
  const paging: [string, number][] = [
    ['page', state.page],
    ['limit', PAGE_SIZE],
  ];
  const search = state.search.trim();
  if (search !== '') {
    const q = query([['search', search], ...paging]);
    return { techniques: `/api/techniques?${q}`, psych: `/api/psych-cards/search?${q}` };
  }
  const { selection, filters } = state;
  if (isPsychView(selection)) {
    const q = query([
      ['area', selection.kind === 'area' ? selection.slug : null],
      ['lens', selection.kind === 'lens' ? selection.lensName : null],
      ['level', state.level === 'All' ? null : state.level],
      ...paging,
    ]);
    return { techniques: null, psych: `/api/psych-cards/search?${q}` };
  }
  const positive = (n: number) => (n > 0 ? n : null);
  const q = query([
    ['categoryId', selection.kind === 'category' ? selection.id : null],
    ...paging,
    ['minSuspense', positive(filters.minSuspense)],
    ['minEmpathy', positive(filters.minEmpathy)],
    ['minLogic', positive(filters.minLogic)],
    ['cognitiveLoad', filters.load],
    ['pacingDelta', filters.pacing],
  ]);
  return { techniques: `/api/techniques?${q}`, psych: null };
}

/** Pages for a total: never fewer than one, so an empty result reads "Page 1 of 1". */
export function pageCount(total: number): number {
  return Math.max(1, Math.ceil(total / PAGE_SIZE));
}

export interface Pager {
  label: string;
  canPrevious: boolean;
  canNext: boolean;
}

export function pager(page: number, total: number): Pager {
  const pages = pageCount(total);
  return { label: `Page ${page} of ${pages}`, canPrevious: page > 1, canNext: page < pages };
}

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export function indexSummary(
  state: IndexState,
  totals: { techniques: number; psych: number },
): string {
  const search = state.search.trim();
  if (search !== '') {
    return (
      `${plural(totals.techniques, 'technique', 'techniques')} · ` +
      `${plural(totals.psych, 'psychology card', 'psychology cards')} matching “${search}”`
    );
  }
  if (isPsychView(state.selection)) {
    const level = state.level === 'All' ? '' : ` · ${levelName(state.level)}`;
    return plural(totals.psych, 'card', 'cards') + level;
  }
  const category = state.selection.kind === 'category' ? ` in ${state.selection.name}` : '';
  return plural(totals.techniques, 'technique', 'techniques') + category;
}
