// Favourites layout: groups by stage and category, and rows of at most five cards.
import { describe, expect, it } from 'vitest';
import { groupFavourites, packRows } from './favouritesLayout';

const cards = (categoryName: string, storyStage: string, n: number, from: number) =>
  Array.from({ length: n }, (_, i) => ({ id: from + i, categoryName, storyStage }));

const shape = (records: ReturnType<typeof cards>) =>
  packRows(groupFavourites(records)).map((row) =>
    row.map((g) => `${g.category}/${g.stage}:${g.cards.length}`),
  );

describe('favourites layout', () => {
  it('puts D first, then A with B, then C alone', () => {
    const records = [
      ...cards('A', 'Structure', 3, 1),
      ...cards('B', 'Structure', 2, 10),
      ...cards('C', 'Structure', 7, 20),
      ...cards('D', 'Development', 1, 30),
    ];
    expect(shape(records)).toEqual([
      ['D/Development:1'],
      ['A/Structure:3', 'B/Structure:2'],
      ['C/Structure:7'],
    ]);
  });

  it('keeps a category in two stages as two groups, each under its own stage', () => {
    const records = [...cards('Irony', 'Polishing', 1, 1), ...cards('Irony', 'Structure', 2, 5)];
    expect(shape(records)).toEqual([['Irony/Structure:2'], ['Irony/Polishing:1']]);
  });

  it('skips groups that do not fit and stops at the next stage', () => {
    const records = [
      ...cards('Alpha', 'Structure', 2, 1),
      ...cards('Beta', 'Structure', 4, 10),
      ...cards('Gamma', 'Structure', 3, 20),
      ...cards('Delta', 'Refining', 1, 30),
      ...cards('Epsilon', 'Structure', 6, 40),
      ...cards('Zeta', 'Unknown', 1, 50),
    ];
    expect(shape(records)).toEqual([
      ['Alpha/Structure:2', 'Gamma/Structure:3'],
      ['Beta/Structure:4'],
      ['Epsilon/Structure:6'],
      ['Delta/Refining:1'],
      ['Zeta/Unknown:1'],
    ]);
  });

  it('keeps favourites order inside a group and sorts categories by name', () => {
    const records = [
      { id: 9, categoryName: 'Pacing Control', storyStage: 'Structure' },
      { id: 4, categoryName: 'Irony', storyStage: 'Structure' },
      { id: 2, categoryName: 'Pacing Control', storyStage: 'Structure' },
    ];
    expect(groupFavourites(records).map((g) => [g.category, g.cards.map((c) => c.id)])).toEqual([
      ['Irony', [4]],
      ['Pacing Control', [9, 2]],
    ]);
  });
});
