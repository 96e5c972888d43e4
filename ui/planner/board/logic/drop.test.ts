// The drop resolver: every source kind on cards, cells, gaps, beat halves and marker zones.
import { describe, expect, it } from 'vitest';
import type { PlannerBoard } from '../../model';
import { newProjectBoard } from '../../model';
import type { DragSource, DropTarget } from './drop';
import { isInertGap, resolveDrop } from './drop';
import { afterDrag } from './state';
import type { StackModeState } from './state';
import {
  boardOf,
  fixedContext,
  knowledge,
  plant,
  question,
  stateOf,
  technique,
} from './testBoards';

const T1 = 'Track 1';
const T2 = 'Track 2';
const O = 'Orphan Scenes';
const context = fixedContext();
const fav = (id = 42): DragSource => ({ kind: 'fav', card: technique(id) });

/** Two tracks and an orphan lane: A B _ | C(c0) D _ | E F _ */
function rulesBoard(): PlannerBoard {
  return boardOf([
    { id: 11, title: 'A', track: T1 },
    { id: 12, title: 'B' },
    {},
    { id: 13, title: 'C', track: T2, beats: [301], beatTitles: ['c0'] },
    { id: 14, title: 'D' },
    {},
    { id: 15, title: 'E', track: O },
    { id: 16, title: 'F' },
    {},
  ]);
}

function drop(state: StackModeState, source: DragSource, target: DropTarget) {
  return resolveDrop(state, source, target, { context });
}

describe('drop onto a slot', () => {
  const _ = null;
  it.each<[string, DragSource, DropTarget, (number | null)[], (string | null)[]]>([
    [
      'a card onto an empty cell swaps them; titles stay in place',
      { kind: 'slot', slot: 1 },
      { kind: 'slot', slot: 5 },
      [11, _, _, 13, 14, 12, _, 15, 16, _],
      [T1, _, _, T2, _, _, _, O, _, _],
    ],
    [
      'an empty cell onto a card moves it; the lane it left gets a new empty cell',
      { kind: 'empty-slot', slot: 2 },
      { kind: 'slot', slot: 4 },
      [11, 12, _, 13, 14, _, _, 15, 16, _],
      [T1, _, _, T2, _, _, _, O, _, _],
    ],
    [
      'moving backwards onto a track start takes over its title',
      { kind: 'empty-slot', slot: 5 },
      { kind: 'slot', slot: 3 },
      [11, 12, _, _, 13, 14, 15, 16, _],
      [T1, _, _, T2, _, _, O, _, _],
    ],
    [
      'a track start moved onto an empty cell leaves its title to the card after it',
      { kind: 'slot', slot: 3 },
      { kind: 'slot', slot: 2 },
      [11, 12, 13, _, 14, _, 15, 16, _],
      [T1, _, _, _, T2, _, O, _, _],
    ],
    [
      'a beat onto an empty cell becomes its scene card',
      { kind: 'stack', slot: 3, beat: 0 },
      { kind: 'slot', slot: 2 },
      [11, 12, 301, _, 13, 14, _, 15, 16, _],
      [T1, _, _, _, T2, _, _, O, _, _],
    ],
    [
      'a drawer card fills an empty cell',
      fav(),
      { kind: 'slot', slot: 5 },
      [11, 12, _, 13, 14, 42, _, 15, 16, _],
      [T1, _, _, T2, _, _, _, O, _, _],
    ],
  ])('%s', (_name, source, target, slotIds, titles) => {
    const result = drop(stateOf(rulesBoard()), source, target);
    expect(result.state.board.slotIds).toEqual(slotIds);
    expect(result.state.board.chapterTitles).toEqual(titles);
  });

  it('a card or cell dropped on itself changes nothing', () => {
    const state = stateOf(rulesBoard());
    for (const source of [
      { kind: 'slot', slot: 1 },
      { kind: 'empty-slot', slot: 2 },
    ] as const) {
      const result = drop(state, source, { kind: 'slot', slot: source.slot });
      expect(result).toMatchObject({ rule: 'none', changed: false });
      expect(result.state).toBe(state);
    }
  });

  it('the orphan lane’s first card swaps with an empty cell and the lane collapses', () => {
    const result = drop(
      stateOf(rulesBoard()),
      { kind: 'slot', slot: 6 },
      { kind: 'slot', slot: 2 },
    );
    expect(result.rule).toBe('swap-orphan');
    expect(result.state.board.slotIds).toEqual([11, 12, 15, null, 13, 14, null, null, 16, null]);
    // Track 1 got a new empty cell, so the collapsed orphan lane now starts one slot later.
    expect(result.state.board.chapterTitles?.[7]).toBe(O);
    expect(result.state.view.collapsedTracks).toEqual([7]);
  });

  it('references follow: swapped slots swap them, a beat’s follow it to its new slot', () => {
    const records = {
      ...stateOf(rulesBoard()).records,
      storyQuestions: [
        question('q', { raisedAt: 1, answeredAt: 5 }),
        question('qb', { raisedAt: 3, stackIdx: 0 }),
      ],
    };
    const swapped = drop(
      stateOf(rulesBoard(), records),
      { kind: 'slot', slot: 1 },
      { kind: 'slot', slot: 5 },
    );
    expect(swapped.state.records.storyQuestions[0]).toMatchObject({ raisedAt: 5, answeredAt: 1 });
    const split = drop(
      stateOf(rulesBoard(), records),
      { kind: 'stack', slot: 3, beat: 0 },
      { kind: 'slot', slot: 2 },
    );
    // The new scene sits at 2; the empty-cell rule then adds a cell at 3, after it.
    expect(split.state.records.storyQuestions[1]).toMatchObject({ raisedAt: 2, stackIdx: null });
    expect(split.state.board).toMatchObject({
      titles: ['A', 'B', 'c0', null, 'C', 'D', null, 'E', 'F', null],
    });
    expect(split.state.board.slotStacks?.[4]).toBeNull();
  });

  it('on an empty cell guidance becomes the prose, Speed/Weight/Tension are recorded, a note is a titled blank', () => {
    const board = rulesBoard();
    board.beatDescs = [null, null, null, null, null, 'Open on the quay at dawn', null, null, null];
    const card = technique(42, { pacingDelta: 'Static', powerSuspense: 4 });
    const placed = drop(stateOf(board), { kind: 'search', card }, { kind: 'slot', slot: 5 });
    expect(placed.cardToCache).toBe(card);
    expect(placed.state.board.notes?.[5]).toBe('Open on the quay at dawn');
    expect(placed.state.board.beatDescs?.[5]).toBeNull();
    expect(placed.state.board.slotSwt?.[5]).toEqual({ s: 'Static', t: 4 });

    const noted = drop(
      stateOf(rulesBoard()),
      { kind: 'note', text: ' Call the harbourmaster ' },
      { kind: 'slot', slot: 2 },
    );
    expect(noted.state.board.slotIds[2]).toBe(-1);
    expect(noted.state.board.titles?.[2]).toBe('Call the harbourmaster');
  });

  it('a drawer card on a card joins its stack as a beat with empty values', () => {
    const result = drop(stateOf(rulesBoard()), fav(), { kind: 'slot', slot: 3 });
    expect(result.rule).toBe('append-beat');
    expect(result.state.board.slotStacks?.[3]).toEqual([301, 42]);
    expect(result.state.board.stackTitles?.[3]).toEqual(['c0', null]);
  });
});

describe('merging a scene into another', () => {
  function mergeBoard(): PlannerBoard {
    const board = boardOf([
      { id: 11, title: 'Harbour', track: T1, beats: [201], beatTitles: ['x0'] },
      {
        id: 12,
        title: 'Storm',
        synopsis: 'Waves break over the wall.',
        notes: 'She runs for the lamp.',
        beats: [301, 302],
        beatTitles: ['y0', 'y1'],
      },
      {},
    ]);
    board.sceneChars = [null, ['Mara'], null];
    board.statuses = [null, 'draft', null];
    board.chapterBeatOrder = { Storm: [{ slotIdx: 1, stackIdx: 0 }] };
    return board;
  }
  const records = {
    ...stateOf(mergeBoard()).records,
    storyQuestions: [
      question('raised', { raisedAt: 1 }),
      question('answered', { answeredAt: 1 }),
      question('onBeat', { raisedAt: 1, stackIdx: 1 }),
    ],
    plantPayoffs: [plant('planted', { plantedAt: 1 })],
    knowledgeItems: [knowledge('known', { raisedAt: 1 })],
  };

  it('a two-beat scene onto a one-beat scene gives four beats: the old beat, the scene, its beats', () => {
    const { state, rule } = drop(
      stateOf(mergeBoard(), records),
      { kind: 'slot', slot: 1 },
      { kind: 'slot', slot: 0 },
    );
    expect(rule).toBe('merge');
    const { board } = state;
    expect(board.slotStacks?.[0]).toEqual([201, 12, 301, 302]);
    expect(board.stackTitles?.[0]).toEqual(['x0', 'Storm', 'y0', 'y1']);
    expect(board.stackChars?.[0]).toEqual([null, ['Mara'], null, null]);
    expect(board.stackStatuses?.[0]).toEqual([null, 'draft', null, null]);
    // The synopsis is the beat's text and the scene's prose follows it rather than being lost.
    expect(board.stackNotes?.[0]?.[1]).toBe('Waves break over the wall.\n\nShe runs for the lamp.');
    expect(board.chapterBeatOrder).toEqual({ Storm: [{ slotIdx: 0, stackIdx: 2 }] });
    // The source stays as an empty cell.
    expect(board.slotIds).toEqual([11, null, null]);
    expect(board.titles?.[1]).toBeNull();
    expect(board.slotStacks?.[1]).toBeNull();
    const [raised, answered, onBeat] = state.records.storyQuestions;
    expect(raised).toMatchObject({ raisedAt: 0, stackIdx: 1 });
    expect(answered).toMatchObject({ answeredAt: 1, stackIdx: null });
    expect(onBeat).toMatchObject({ raisedAt: 0, stackIdx: 3 });
    expect(state.records.plantPayoffs[0]).toMatchObject({ plantedAt: 0, stackIdx: 1 });
    expect(state.records.knowledgeItems[0]).toMatchObject({ raisedAt: 0, stackIdx: 1 });
  });

  it('rich prose is kept as a fragment after the synopsis', () => {
    const board = mergeBoard();
    board.notes = [null, '<p>She runs for the <em>lamp</em>.</p>', null];
    const { state } = drop(stateOf(board), { kind: 'slot', slot: 1 }, { kind: 'slot', slot: 0 });
    expect(state.board.stackNotes?.[0]?.[1]).toBe(
      '<p>Waves break over the wall.</p><p>She runs for the <em>lamp</em>.</p>',
    );
  });

  it('a scene from a busy orphan lane is removed, and references after it shift down', () => {
    const board = boardOf([
      { id: 11, title: 'Harbour', track: T1 },
      {},
      { id: 12, title: 'Storm', track: O },
      { id: 13, title: 'Calm' },
    ]);
    const state = stateOf(board, {
      ...records,
      storyQuestions: [question('q', { raisedAt: 2 }), question('r', { raisedAt: 3 })],
    });
    const result = drop(state, { kind: 'slot', slot: 2 }, { kind: 'slot', slot: 0 });
    expect(result.state.board.slotIds).toEqual([11, null, 13, null]);
    expect(result.state.board.chapterTitles).toEqual([T1, null, O, null]);
    expect(result.state.records.storyQuestions.map((q) => [q.raisedAt, q.stackIdx])).toEqual([
      [0, 0],
      [2, null],
    ]);
  });
});

describe('drop into a gap', () => {
  it('beat 0 dropped in the gap after its own scene becomes a scene of its own there', () => {
    const board = boardOf([
      { id: 11, title: 'Arrival', track: T1, beats: [201, 202], beatTitles: ['b0', 'b1'] },
      {},
    ]);
    board.chapterBeatOrder = {
      [T1]: [
        { slotIdx: 0, stackIdx: 0 },
        { slotIdx: 0, stackIdx: 1 },
      ],
    };
    const records = {
      ...stateOf(board).records,
      storyQuestions: [question('q', { raisedAt: 0, stackIdx: 0 })],
      plantPayoffs: [plant('p', { plantedAt: 0, stackIdx: 1 })],
    };
    const result = drop(
      stateOf(board, records),
      { kind: 'stack', slot: 0, beat: 0 },
      { kind: 'gap', before: 1 },
    );
    expect(result.rule).toBe('beat-to-new-scene');
    expect(result.state.board).toMatchObject({
      slotIds: [11, 201, null],
      titles: ['Arrival', 'b0', null],
      slotStacks: [[202], null, null],
      stackTitles: [['b1'], null, null],
      chapterTitles: [T1, null, null],
      chapterBeatOrder: { [T1]: [{ slotIdx: 0, stackIdx: 0 }] },
    });
    expect(result.state.records.storyQuestions[0]).toMatchObject({ raisedAt: 1, stackIdx: null });
    expect(result.state.records.plantPayoffs[0]).toMatchObject({ plantedAt: 0, stackIdx: 0 });
  });

  it('moving the first card of "Track 2" to the end keeps the track starting where it started', () => {
    const board = boardOf([
      { id: 11, track: T1 },
      {},
      { id: 12, track: T2 },
      { id: 13 },
      {},
      { id: 14, track: 'Track 3' },
      {},
    ]);
    const records = {
      ...stateOf(board).records,
      storyQuestions: [question('q', { raisedAt: 2 }), question('r', { raisedAt: 5 })],
    };
    const { state } = drop(
      stateOf(board, records),
      { kind: 'slot', slot: 2 },
      { kind: 'gap', before: 7 },
    );
    expect(state.board.slotIds).toEqual([11, null, 13, null, 14, null, 12]);
    // Track 2 now starts at the card that followed; Track 3 keeps all its cards.
    expect(state.board.chapterTitles).toEqual([T1, null, T2, null, 'Track 3', null, null]);
    expect(state.records.storyQuestions.map((q) => q.raisedAt)).toEqual([6, 4]);
  });

  it.each<[string, DragSource, number, (number | null)[], (string | null)[]]>([
    [
      'a card in the gap before a track start becomes the track’s first card',
      fav(),
      3,
      [11, 12, null, 42, 13, 14, null, 15, 16, null],
      [T1, null, null, T2, null, null, null, O, null, null],
    ],
    [
      'a note becomes a new blank scene',
      { kind: 'note', text: 'Storm warning' },
      1,
      [11, -1, 12, null, 13, 14, null, 15, 16, null],
      [T1, null, null, null, T2, null, null, O, null, null],
    ],
    [
      'next to an empty cell the dragged card swaps with it',
      { kind: 'slot', slot: 1 },
      6,
      [11, null, null, 13, 14, 12, null, 15, 16, null],
      [T1, null, null, T2, null, null, null, O, null, null],
    ],
    [
      'otherwise it moves; a track start leaves its title behind',
      { kind: 'slot', slot: 0 },
      5,
      [12, null, 13, 14, 11, null, 15, 16, null],
      [T1, null, T2, null, null, null, O, null, null],
    ],
  ])('%s', (_name, source, before, slotIds, titles) => {
    const { state } = drop(stateOf(rulesBoard()), source, { kind: 'gap', before });
    expect(state.board.slotIds).toEqual(slotIds);
    expect(state.board.chapterTitles).toEqual(titles);
  });

  it('the two gaps beside a dragged slot are inert; beats have none', () => {
    const state = stateOf(rulesBoard());
    for (const before of [1, 2]) {
      expect(isInertGap({ kind: 'slot', slot: 1 }, before)).toBe(true);
      expect(drop(state, { kind: 'slot', slot: 1 }, { kind: 'gap', before }).state).toBe(state);
    }
    expect(isInertGap({ kind: 'slot', slot: 1 }, 3)).toBe(false);
    expect(isInertGap({ kind: 'stack', slot: 1, beat: 0 }, 1)).toBe(false);
  });
});

describe('beat half-targets', () => {
  const board = (): PlannerBoard =>
    boardOf([
      { id: 11, track: T1, beats: [201, 202, 203], beatTitles: ['a0', 'a1', 'a2'] },
      { id: 12, beats: [301], beatTitles: ['b0'] },
      {},
    ]);

  it.each<[string, [number, number], DropTarget, string[][] | null]>([
    [
      'after a later beat of its stack',
      [0, 0],
      { kind: 'beat', slot: 0, beat: 2, side: 'after' },
      [['a1', 'a2', 'a0']],
    ],
    [
      'before an earlier beat',
      [0, 2],
      { kind: 'beat', slot: 0, beat: 0, side: 'before' },
      [['a2', 'a0', 'a1']],
    ],
    [
      'before the beat after it: stays',
      [0, 0],
      { kind: 'beat', slot: 0, beat: 1, side: 'before' },
      null,
    ],
    ['after itself: stays', [0, 0], { kind: 'beat', slot: 0, beat: 0, side: 'after' }, null],
    [
      'into another stack at the chosen side',
      [1, 0],
      { kind: 'beat', slot: 0, beat: 1, side: 'after' },
      [['a0', 'a1', 'b0', 'a2']],
    ],
    [
      'onto another scene card: at the end',
      [0, 1],
      { kind: 'slot', slot: 1 },
      [
        ['a0', 'a2'],
        ['b0', 'a1'],
      ],
    ],
  ])('a beat dropped %s', (_name, [slot, beat], target, stacks) => {
    const state = stateOf(board());
    const result = drop(state, { kind: 'stack', slot, beat }, target);
    if (stacks === null) {
      expect(result.changed).toBe(false);
      return;
    }
    stacks.forEach((titles, s) => expect(result.state.board.stackTitles?.[s]).toEqual(titles));
    if (slot === 1 && stacks.length === 1) expect(result.state.board.slotStacks?.[1]).toBeNull();
  });
});

describe('the empty-cell rule around drops', () => {
  it('a new project: the first drop adds an empty cell; Track 1 gets one when its last is filled', () => {
    let state = stateOf(newProjectBoard('p'));
    state = drop(state, fav(41), { kind: 'slot', slot: 0 }).state;
    // The orphan lane held only its Blank Scene Card, so it is the lane that gains a cell.
    expect(state.board.slotIds).toEqual([41, null, null, -1, null]);
    state = drop(state, fav(42), { kind: 'slot', slot: 1 }).state;
    state = drop(state, fav(43), { kind: 'slot', slot: 2 }).state;
    expect(state.board.slotIds).toEqual([41, 42, 43, null, -1, null]);
    expect(state.board.chapterTitles).toEqual([T1, null, null, null, O, null]);
  });

  it('is left for the end of the drag while one is in progress', () => {
    const during = resolveDrop(
      stateOf(rulesBoard()),
      fav(),
      { kind: 'slot', slot: 2 },
      { context, dragInProgress: true },
    );
    expect(during.state.board.slotIds).toHaveLength(9);
    expect(afterDrag(during.state, context).board.slotIds).toEqual([
      11,
      12,
      42,
      null,
      13,
      14,
      null,
      15,
      16,
      null,
    ]);
  });
});

describe('marker drop zones', () => {
  it('"Marker" creates a Day 1 marker before a beat; an existing marker moves before a scene', () => {
    const created = drop(
      stateOf(rulesBoard()),
      { kind: 'new-marker' },
      { kind: 'marker-zone', position: 3, stackPos: 0 },
    );
    expect(created.state.board.storyMarkers).toEqual([
      { id: 'm-1700000000000-aaaaaa', label: 'Day 1', color: '#6366f1', position: 3, stackPos: 0 },
    ]);
    const moved = drop(
      created.state,
      { kind: 'marker', markerId: 'm-1700000000000-aaaaaa' },
      { kind: 'marker-zone', position: 5, stackPos: null },
    );
    expect(moved.state.board.storyMarkers).toEqual([
      { id: 'm-1700000000000-aaaaaa', label: 'Day 1', color: '#6366f1', position: 5 },
    ]);
  });
});
