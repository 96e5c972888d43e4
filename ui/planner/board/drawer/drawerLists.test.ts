import { describe, expect, it } from 'vitest';
import { newBoard, psychCardId } from '../../model';
import { arcEntries, matchToolCards, savedCards } from './cardLists';
import { moveFavourite, orderFavourites } from './favouriteOrder';

describe('favourites order', () => {
  it.each([
    ['no stored order keeps the order they were saved in', [5, 9, 2], [], [5, 9, 2]],
    ['the stored order comes first, newer saves follow', [5, 9, 2, 7], [2, 5], [2, 5, 9, 7]],
    ['ids no longer saved are dropped', [5, 9], [4, 9, 8, 5], [9, 5]],
    ['a repeated stored id counts once', [5, 9], [9, 9, 5], [9, 5]],
  ])('%s', (_, favourites, order, expected) => {
    expect(orderFavourites(favourites, order)).toEqual(expected);
  });

  it.each([
    ['before a later card', 1, 4, 'before', [2, 3, 1, 4]],
    ['after a later card', 1, 4, 'after', [2, 3, 4, 1]],
    ['before the first card', 4, 1, 'before', [4, 1, 2, 3]],
    ['after an earlier card', 4, 2, 'after', [1, 2, 4, 3]],
    ['onto itself', 2, 2, 'after', [1, 2, 3, 4]],
    ['an id not in the list', 9, 2, 'before', [1, 2, 3, 4]],
    ['onto an id not in the list', 2, 9, 'before', [1, 2, 3, 4]],
  ] as const)('moves a card %s', (_, dragged, target, side, expected) => {
    expect(moveFavourite([1, 2, 3, 4], dragged, target, side)).toEqual(expected);
  });
});

describe('saved cards', () => {
  it('maps psych keys to planner ids and drops keys that are not catalogue ids', () => {
    const techniques: (number | string)[] = [12, '40', -3, 1.5, 'x', 12];
    const psych: (number | string)[] = [7, '7', -1];
    expect(savedCards(techniques, psych)).toEqual([
      { id: 12, key: 12, psych: false },
      { id: 40, key: '40', psych: false },
      { id: psychCardId(7), key: 7, psych: true },
    ]);
  });
});

describe('arc entries', () => {
  it('lists each technique or psych card once, where it first appears, scene before beats', () => {
    const board = newBoard('Board', 4);
    board.slotIds = [-1, 31, null, 44];
    board.titles = [null, '  ', null, 'The Letter'];
    board.slotStacks = [[31, -8], [psychCardId(3), 44], null, [31, 52]];
    expect(arcEntries(board)).toEqual([
      { id: 31, slot: 0, caption: '↳ Scene 1' },
      { id: psychCardId(3), slot: 1, caption: '↳ Scene 2' },
      { id: 44, slot: 1, caption: '↳ Scene 2' },
      { id: 52, slot: 3, caption: '↳ The Letter' },
    ]);
  });
});

describe('tool cards', () => {
  it.each([
    ['', []],
    ['  ', []],
    ['card', ['Photo Card']],
    ['  TIME ', ['Time Craft']],
    ['t', ['Time Craft', 'Photo Card', 'Note/List']],
    ['blank', []],
    ['scene', []],
  ])('%j finds %j', (text, names) => {
    expect(matchToolCards(text).map((card) => card.name)).toEqual(names);
  });
});
