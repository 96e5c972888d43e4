// Discover's deck: shuffling, what it leaves out, its progress line and the stored seen set.
import { describe, expect, it } from 'vitest';
import { buildDeck, deckProgress, readSeen, shuffle } from './deck';

/** A small deterministic generator, so a shuffle can be checked exactly. */
function seeded(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

const IDS = [
  { id: 1, storyStage: 'Structure' },
  { id: 2, storyStage: 'Development' },
  { id: 3, storyStage: 'Structure' },
  { id: 4, storyStage: 'Polishing' },
  { id: 5, storyStage: 'Structure' },
];

describe('deck', () => {
  it('shuffles by swapping each place with one at or before it', () => {
    // random() = 0 swaps every place with the first: [a,b,c,d] → [b,c,d,a].
    expect(shuffle(['a', 'b', 'c', 'd'], () => 0)).toEqual(['b', 'c', 'd', 'a']);
    // Just under 1 leaves every card where it was.
    expect(shuffle(['a', 'b', 'c', 'd'], () => 0.999)).toEqual(['a', 'b', 'c', 'd']);
  });

  it('reaches every order of three about equally often', () => {
    const random = seeded(7);
    const counts = new Map<string, number>();
    for (let i = 0; i < 6000; i++) {
      const key = shuffle([1, 2, 3], random).join('');
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    expect(counts.size).toBe(6);
    for (const n of counts.values()) expect(Math.abs(n - 1000)).toBeLessThan(120);
  });

  it.each([
    ['All', new Set<number>(), [1, 2, 3, 4, 5]],
    ['All', new Set([2, 4]), [1, 3, 5]],
    ['Structure', new Set([3]), [1, 5]],
    ['Refining', new Set<number>(), []],
  ])('for stage %s with %j seen holds %j', (stage, seen, ids) => {
    const deck = buildDeck(IDS, seen, stage, seeded(1));
    expect([...deck].sort()).toEqual(ids);
  });

  it('is the same deck for the same seed', () => {
    expect(buildDeck(IDS, new Set(), 'All', seeded(3))).toEqual(
      buildDeck(IDS, new Set(), 'All', seeded(3)),
    );
  });

  it.each([
    [0, 10, { remaining: 10, percent: 0 }],
    [3, 8, { remaining: 5, percent: 38 }],
    [9, 10, { remaining: 1, percent: 90 }],
    [0, 0, null],
  ])('at %i of %i shows %j', (position, size, progress) => {
    expect(deckProgress(position, size)).toEqual(progress);
  });

  it.each([
    [null, []],
    ['[3,1,3]', [3, 1]],
    ['[1,"2",-4,2.5,null]', [1]],
    ['{"seen":[1]}', []],
    ['not json', []],
  ])('reads the stored seen set %j as %j', (text, ids) => {
    expect([...readSeen(text)]).toEqual(ids);
  });
});
