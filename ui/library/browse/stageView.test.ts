// The stage page's rules: filter order, grouping, the opening tier, the empty texts and the
// tier offered instead, the summary and the category read from the address.
import { describe, expect, it } from 'vitest';
import { SCENE_GOALS } from './catalogue';
import {
  emptyText,
  filterStage,
  groupStage,
  knownCategory,
  openingTier,
  stageSummary,
  tierCount,
} from './stageView';
import type { LensGroup, StageFilter } from './stageView';

const goals = SCENE_GOALS.structure;

const t = (id: number, categoryName: string, lensName: string, difficultyTier: string | null) => ({
  id,
  categoryName,
  lensName,
  difficultyTier,
});

// Irony has only Beginner techniques; Plot Mechanics has every tier.
const TECHNIQUES = [
  t(1, 'Plot Mechanics', 'Structural Forces', 'Beginner'),
  t(2, 'Plot Mechanics', 'Structural Forces', 'Intermediate'),
  t(3, 'Plot Mechanics', 'Structural Forces', 'Advanced'),
  t(4, 'Irony', 'Reader Experience', 'Beginner'),
  t(5, 'Irony', 'Reader Experience', 'Beginner'),
  t(6, 'Scene Energy', 'Scene Function', 'Intermediate'),
];

const GROUPS: LensGroup[] = [
  { lensName: 'Structural Forces', color: null, categories: [{ id: 1, name: 'Plot Mechanics' }] },
  { lensName: 'Language and Sound', color: null, categories: [{ id: 10, name: 'Story Rhythm' }] },
  { lensName: 'Scene Function', color: null, categories: [{ id: 25, name: 'Scene Energy' }] },
  { lensName: 'Reader Experience', color: null, categories: [{ id: 34, name: 'Irony' }] },
];

const base: StageFilter = { category: null, tier: 'All', sceneMode: false, goals: [] };
const ids = (list: { id: number }[]) => list.map((x) => x.id);

describe('stage filtering', () => {
  it.each<[string, Partial<StageFilter>, number[]]>([
    ['nothing', {}, [1, 2, 3, 4, 5, 6]],
    ['a category', { category: 'Irony' }, [4, 5]],
    ['a tier', { tier: 'Intermediate' }, [2, 6]],
    ['category and tier', { category: 'Plot Mechanics', tier: 'Advanced' }, [3]],
    // "Create dramatic irony": Reader Experience and Scene Function.
    ['a goal', { sceneMode: true, goals: ['Create dramatic irony'] }, [4, 5, 6]],
    [
      'two goals make a union of families',
      { sceneMode: true, goals: ['Create dramatic irony', 'Layer plot & scene together'] },
      [1, 2, 3, 4, 5, 6],
    ],
    [
      'goals ignored with Scene Mode off',
      { sceneMode: false, goals: ['Create dramatic irony'] },
      [1, 2, 3, 4, 5, 6],
    ],
    [
      'tier with a goal',
      { tier: 'Beginner', sceneMode: true, goals: ['Create dramatic irony'] },
      [4, 5],
    ],
  ])('by %s', (_, change, expected) => {
    expect(ids(filterStage(TECHNIQUES, { ...base, ...change }, goals))).toEqual(expected);
  });

  it('groups in the lens groups’ order, leaving out empty groups', () => {
    const grouped = groupStage(TECHNIQUES, base, GROUPS)!;
    expect(grouped.map((g) => [g.group.lensName, ids(g.techniques)])).toEqual([
      ['Structural Forces', [1, 2, 3]],
      ['Scene Function', [6]],
      ['Reader Experience', [4, 5]],
    ]);
  });

  it.each<[Partial<StageFilter>]>([[{ category: 'Irony' }], [{ sceneMode: true }]])(
    'does not group with %j',
    (change) => {
      expect(groupStage(TECHNIQUES, { ...base, ...change }, GROUPS)).toBeNull();
    },
  );
});

describe('tiers', () => {
  it('opens on Beginner when the stage has any, else on All', () => {
    expect(openingTier(TECHNIQUES)).toBe('Beginner');
    expect(openingTier(TECHNIQUES.filter((x) => x.difficultyTier !== 'Beginner'))).toBe('All');
    expect(openingTier([])).toBe('All');
  });

  it('takes pill counts from the service, counting those it left out', () => {
    const totals = { All: 154, Beginner: 51 };
    expect(tierCount('Beginner', TECHNIQUES, totals)).toBe(51);
    expect(tierCount('Advanced', TECHNIQUES, totals)).toBe(1);
    expect(tierCount('All', TECHNIQUES, {})).toBe(6);
  });
});

describe('empty results', () => {
  it('Advanced in a Beginner-only category offers Beginner with what it would show', () => {
    expect(emptyText(TECHNIQUES, { ...base, category: 'Irony', tier: 'Advanced' }, goals)).toEqual({
      kind: 'tier',
      text: 'No Advanced techniques in this category.',
      offer: { tier: 'Beginner', count: 2 },
    });
  });

  it('counts the offer under the chosen goals as well', () => {
    // Scene Function only: Scene Energy has one Intermediate technique.
    const filter: StageFilter = {
      ...base,
      tier: 'Beginner',
      sceneMode: true,
      goals: ['Manage momentum & pacing'],
    };
    const scene = [
      t(6, 'Scene Energy', 'Scene Function', 'Intermediate'),
      ...TECHNIQUES.slice(0, 1),
    ];
    expect(emptyText(scene, filter, goals)).toMatchObject({
      offer: { tier: 'Intermediate', count: 1 },
    });
  });

  it('offers nothing when no tier would show anything', () => {
    const filter: StageFilter = { ...base, category: 'Story Rhythm', tier: 'Advanced' };
    expect(emptyText(TECHNIQUES, filter, goals)).toEqual({
      kind: 'tier',
      text: 'No Advanced techniques in this category.',
      offer: null,
    });
  });

  it.each<[Partial<StageFilter>, unknown[]]>([
    [{ tier: 'All', category: 'Story Rhythm' }, TECHNIQUES],
    [{ tier: 'Advanced' }, []],
  ])('says the plain text for %j', (change, list) => {
    expect(emptyText(list as typeof TECHNIQUES, { ...base, ...change }, goals)).toEqual({
      kind: 'plain',
      text: 'No techniques found for this filter.',
    });
  });
});

describe('summary and address', () => {
  it.each<[number, Partial<StageFilter>, string]>([
    [1, {}, '1 technique'],
    [12, { category: 'Irony', tier: 'Beginner' }, '12 techniques in Irony · Beginner'],
    [3, { sceneMode: true, goals: ['Plant and pay off'] }, '3 techniques · Scene Mode'],
    [3, { sceneMode: true, goals: [] }, '3 techniques'],
  ])('%i with %j reads %s', (count, change, text) => {
    expect(stageSummary(count, { ...base, ...change })).toBe(text);
  });

  it.each([
    ['Irony', 'Irony'],
    ['Nonsense', null],
    ['', null],
    [null, null],
  ])('reads ?category=%j as %j', (name, category) => {
    expect(knownCategory(name, GROUPS)).toBe(category);
  });
});
