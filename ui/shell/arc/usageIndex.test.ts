import { describe, expect, it } from 'vitest';
import { buildUsageIndex } from './usageIndex';

const board = (over: Record<string, unknown>) => ({
  id: 'b1',
  name: 'Draft One',
  slotIds: [null, 4, 17],
  titles: [null, 'The letter', 'Storm at the pier'],
  slotStacks: [null, null, [17, null, 8]],
  ...over,
});

describe('registry usage index', () => {
  it('records a card used as scene card and beat card in one slot twice', () => {
    const index = buildUsageIndex(JSON.stringify({ planners: [board({})], activeId: 'b1' }));
    const record = {
      plannerId: 'b1',
      plannerName: 'Draft One',
      slotIndex: 2,
      slotTitle: 'Storm at the pier',
    };
    expect(index.get(17)).toEqual([record, record]);
    expect(index.get(8)).toEqual([record]);
    expect(index.get(4)).toEqual([{ ...record, slotIndex: 1, slotTitle: 'The letter' }]);
  });

  it('lists boards in registry order and gives a null title past the titles array', () => {
    const index = buildUsageIndex(
      JSON.stringify({
        planners: [
          board({ id: 'b1', slotIds: [9], titles: [], slotStacks: null }),
          board({ id: 'b2', name: 'Second', slotIds: [null, 9], titles: null, slotStacks: [] }),
        ],
      }),
    );
    expect(index.get(9)).toEqual([
      { plannerId: 'b1', plannerName: 'Draft One', slotIndex: 0, slotTitle: null },
      { plannerId: 'b2', plannerName: 'Second', slotIndex: 1, slotTitle: null },
    ]);
  });

  it.each([
    ['no registry', null],
    ['not JSON', '{"planners":['],
    ['planners not a list', '{"planners":{}}'],
    ['a board without slotIds', JSON.stringify({ planners: [board({}), { id: 'x', name: 'x' }] })],
    [
      'a stack that is not a list',
      JSON.stringify({ planners: [board({ slotStacks: [1, 2, 3] })] }),
    ],
    ['the registry is null', 'null'],
  ])('is empty for %s', (_what, text) => {
    expect(buildUsageIndex(text).size).toBe(0);
  });
});
