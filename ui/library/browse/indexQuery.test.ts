// The Index's requests, pager and summary.
import { describe, expect, it } from 'vitest';
import { NO_FILTERS, indexRequests, indexSummary, pager } from './indexQuery';
import type { IndexState } from './indexQuery';

const base: IndexState = {
  selection: { kind: 'all' },
  filters: NO_FILTERS,
  level: 'All',
  search: '',
  page: 1,
};

describe('index requests', () => {
  it.each<[string, Partial<IndexState>, { techniques: string | null; psych: string | null }]>([
    ['everything', {}, { techniques: '/api/techniques?page=1&limit=20', psych: null }],
    [
      'a category with every power filter',
      {
        selection: { kind: 'category', id: 27, name: 'Stakes Design' },
        page: 2,
        filters: { minSuspense: 3, minEmpathy: 0, minLogic: 5, pacing: 'Static', load: 'Low' },
      },
      {
        techniques:
          '/api/techniques?categoryId=27&page=2&limit=20&minSuspense=3&minLogic=5&cognitiveLoad=Low&pacingDelta=Static',
        psych: null,
      },
    ],
    [
      'an area at a level, sent by its stored name',
      { selection: { kind: 'area', slug: 'depths', label: 'Depths' }, level: 'Terminal' },
      {
        techniques: null,
        psych: '/api/psych-cards/search?area=depths&level=Terminal&page=1&limit=20',
      },
    ],
    [
      'a lens whose name needs encoding',
      { selection: { kind: 'lens', lensName: 'Loss and Transformation' }, level: 'Mid-Level' },
      {
        techniques: null,
        psych:
          '/api/psych-cards/search?lens=Loss+and+Transformation&level=Mid-Level&page=1&limit=20',
      },
    ],
    [
      'all psychology, filters of techniques left out',
      { selection: { kind: 'psych' }, filters: { ...NO_FILTERS, minSuspense: 4 } },
      { techniques: null, psych: '/api/psych-cards/search?page=1&limit=20' },
    ],
    [
      'search text, trimmed and encoded, to both lists',
      {
        search: '  grief & guilt ',
        page: 3,
        selection: { kind: 'area', slug: 'abyss', label: 'Abyss' },
      },
      {
        techniques: '/api/techniques?search=grief+%26+guilt&page=3&limit=20',
        psych: '/api/psych-cards/search?search=grief+%26+guilt&page=3&limit=20',
      },
    ],
  ])('for %s', (_, change, paths) => {
    expect(indexRequests({ ...base, ...change })).toEqual(paths);
  });
});

describe('pager', () => {
  it.each([
    [1, 0, 'Page 1 of 1', false, false],
    [1, 20, 'Page 1 of 1', false, false],
    [1, 45, 'Page 1 of 3', false, true],
    [2, 45, 'Page 2 of 3', true, true],
    [3, 45, 'Page 3 of 3', true, false],
    // A page past the end (the total shrank) cannot move further on.
    [5, 45, 'Page 5 of 3', true, false],
  ])('page %i of a total %i reads %s', (page, total, label, canPrevious, canNext) => {
    expect(pager(page, total)).toEqual({ label, canPrevious, canNext });
  });
});

describe('index summary', () => {
  it.each<[Partial<IndexState>, { techniques: number; psych: number }, string]>([
    [{}, { techniques: 520, psych: 0 }, '520 techniques'],
    [
      { selection: { kind: 'category', id: 34, name: 'Irony' } },
      { techniques: 1, psych: 0 },
      '1 technique in Irony',
    ],
    [{ selection: { kind: 'psych' } }, { techniques: 0, psych: 98 }, '98 cards'],
    [
      { selection: { kind: 'lens', lensName: 'Trauma' }, level: 'Anchor' },
      { techniques: 0, psych: 1 },
      '1 card · The Seed',
    ],
    [
      { search: ' shame ' },
      { techniques: 1, psych: 3 },
      '1 technique · 3 psychology cards matching “shame”',
    ],
  ])('%j reads %s', (change, totals, text) => {
    expect(indexSummary({ ...base, ...change }, totals)).toBe(text);
  });
});
