// Track, cell, stack and beat operations, and moving a stack to another board.
import { describe, expect, it } from 'vitest';
import type { PlannerBoard } from '../../model';
import { newBoard, newProjectBoard } from '../../model';
import { insertBeatCard, removeBeatCard, setBeatExcluded } from './beats';
import { moveConfirmation, moveStackToBoard } from './moveToBoard';
import { addBeatToHoveredStack, addSceneAfter, addSceneBefore, clickCardIn } from './placement';
import { clearSlot, deleteCell, duplicateStack, toggleStackExpanded } from './stackOps';
import { addCellAtLaneEnd, addTrack, removeTrack, renameTrack } from './trackOps';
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

describe('tracks', () => {
  it('adding a track to a board with one 5-slot track adds 5 empty slots under "Track 2"', () => {
    const board = boardOf([{ id: 1, track: T1 }, { id: 2 }, {}, {}, {}]);
    const { board: next, view } = addTrack(stateOf(board));
    expect(next.slotIds).toEqual([1, 2, null, null, null, null, null, null, null, null]);
    expect(next.chapterTitles).toEqual([T1, null, null, null, null, T2, null, null, null, null]);
    expect(view.activeTrack).toBe(1);
  });

  it('numbers and sizes a new track by the tracks, not the orphan lane; a board without tracks gets "Track 1" first', () => {
    const project = addTrack(stateOf(newProjectBoard('p'))).board;
    expect(project.chapterTitles).toEqual([T1, null, null, O, null, T2, null, null]);
    const untracked = addTrack(
      stateOf({ ...newBoard('B', 2, 'b'), chapterTitles: [null, null] }),
    ).board;
    expect(untracked.chapterTitles).toEqual([T1, null, T2, null]);
  });

  it('renames a track, an empty name becoming "New Track"; the orphan lane keeps its name', () => {
    const state = stateOf(newProjectBoard('p'));
    expect(renameTrack(state, 0, '  The Heist ').board.chapterTitles?.[0]).toBe('The Heist');
    expect(renameTrack(state, 0, '   ').board.chapterTitles?.[0]).toBe('New Track');
    expect(renameTrack(state, 3, 'Elsewhere')).toBe(state);
  });

  it('removing a track joins its cells to the lane before, which becomes active', () => {
    const board = boardOf([{ id: 1, track: T1 }, {}, { id: 2, track: T2 }, {}]);
    const state = { ...stateOf(board), view: { ...stateOf(board).view, activeTrack: 1 } };
    const next = removeTrack(state, 2);
    expect(next.board.chapterTitles).toEqual([T1, null, null, null]);
    expect(next.view.activeTrack).toBe(0);
  });

  it('lanes keep their collapsed and active state when another lane goes, even with repeated titles', () => {
    const board = boardOf([
      { id: 1, track: 'Watch' },
      {},
      { id: 2, track: 'Storm' },
      {},
      { id: 3, track: 'Watch' },
      {},
    ]);
    const state = {
      ...stateOf(board),
      view: { ...stateOf(board).view, activeTrack: 2, collapsedTracks: [4] },
    };
    const next = removeTrack(state, 2);
    expect(next.view).toMatchObject({ activeTrack: 1, collapsedTracks: [4] });
  });

  it('"Add Empty Cell" keeps the cell in its lane; a titled track becomes active', () => {
    const board = boardOf([{ id: 1 }, {}, { id: 2, track: T1 }, {}, { id: 3, track: T2 }, {}]);
    const state = { ...stateOf(board), view: { ...stateOf(board).view, activeTrack: 2 } };
    const stretch = addCellAtLaneEnd(state, 0, 'empty');
    expect(stretch.board.chapterTitles).toEqual([null, null, null, T1, null, T2, null]);
    expect(stretch.view.activeTrack).toBe(2);
    const track = addCellAtLaneEnd(state, 1, 'blank');
    expect(track.board.slotIds).toEqual([1, null, 2, null, -1, 3, null]);
    expect(track.board.chapterTitles).toEqual([null, null, T1, null, null, T2, null]);
    expect(track.view.activeTrack).toBe(1);
  });
});

describe('clicking a card in', () => {
  const board = (): PlannerBoard =>
    boardOf([{ id: 1, track: T1 }, {}, { track: T2 }, { id: 2 }, {}, { id: 3, track: O }, {}]);

  it('goes to the active track’s first empty cell after its first, else the board’s first empty cell', () => {
    const state = stateOf(board());
    const inTrack2 = clickCardIn(
      { ...state, view: { ...state.view, activeTrack: 1 } },
      { cardId: 42 },
    );
    expect(inTrack2.slot).toBe(4);
    const noActive = clickCardIn(
      { ...state, view: { ...state.view, activeTrack: null } },
      { cardId: 42 },
    );
    expect(noActive.slot).toBe(1);
  });

  it('appends a slot when the board has no empty cell', () => {
    const full = boardOf([{ id: 1, track: T1 }, { id: 2 }]);
    const { state, slot } = clickCardIn(stateOf(full), { cardId: 42, card: technique(42) });
    expect(slot).toBe(2);
    expect(state.board.slotIds).toEqual([1, 2, 42, null]);
  });
});

describe('clearing a slot and deleting a cell', () => {
  it('clears the card, its stack and every reference to them; the cell and its title stay', () => {
    const board = boardOf([
      { id: 1, track: T1, title: 'Arrival', beats: [201, 202] },
      { id: 2, title: 'Storm' },
      {},
    ]);
    board.chapterBeatOrder = { [T1]: [{ slotIdx: 0, stackIdx: 1 }] };
    board.chapterSlotOrder = { Opening: [0, 1] };
    const records = {
      ...stateOf(board).records,
      storyQuestions: [
        question('q', { raisedAt: 0, answeredAt: 1, stages: [0, 1] }),
        question('b', { raisedAt: 0, stackIdx: 1 }),
      ],
      plantPayoffs: [plant('p', { plantedAt: 1, payoffAt: 0, appearances: [0] })],
      knowledgeItems: [knowledge('k', { raisedAt: 0, resolvedAt: 1 })],
    };
    const { board: next, records: after } = clearSlot(stateOf(board, records), 0);
    expect(next.slotIds).toEqual([null, 2, null]);
    expect(next.titles).toEqual([null, 'Storm', null]);
    expect(next.slotStacks?.[0]).toBeNull();
    expect(next.chapterTitles?.[0]).toBe(T1);
    expect(next.chapterBeatOrder).toEqual({ [T1]: [] });
    expect(next.chapterSlotOrder).toEqual({ Opening: [1] });
    expect(
      after.storyQuestions.map((q) => [q.raisedAt, q.answeredAt, q.stages, q.stackIdx]),
    ).toEqual([
      [null, 1, [1], null],
      [null, null, [], null],
    ]);
    expect(after.plantPayoffs[0]).toMatchObject({ plantedAt: 1, payoffAt: null, appearances: [] });
    expect(after.knowledgeItems[0]).toMatchObject({ raisedAt: null, resolvedAt: 1 });
  });

  it('collapses the orphan lane when its last card is cleared, and only then', () => {
    const state = stateOf(boardOf([{ id: 1, track: T1 }, {}, { id: 2, track: O }, {}]));
    expect(clearSlot(state, 2).view.collapsedTracks).toEqual([2]);
    const emptyLane = stateOf(boardOf([{ id: 1, track: T1 }, {}, { track: O }]));
    expect(clearSlot(emptyLane, 0).view.collapsedTracks).toEqual([]);
  });

  it.each<
    [string, (number | null)[], (string | null)[], number, (number | null)[] | 'same', number[]]
  >([
    [
      'the only cell of a track is kept',
      [1, null, 2, null],
      [T1, null, T2, null],
      1,
      [1, null, 2, null],
      [],
    ],
    [
      'the only cell of the orphan lane is kept and the lane collapses',
      [1, null, null],
      [T1, null, O],
      2,
      'same',
      [2],
    ],
    [
      'otherwise the cell goes; a title on it passes to the next cell',
      [1, null, null, 2],
      [T1, null, T2, null],
      2,
      [1, null, 2, null],
      [],
    ],
  ])('deleting a cell: %s', (_name, slotIds, titles, slot, expected, collapsed) => {
    const board = boardOf(slotIds.map((id, i) => ({ id, track: titles[i] ?? undefined })));
    const state = stateOf(board);
    const next = deleteCell(state, slot);
    if (expected === 'same') expect(next.board).toBe(state.board);
    else expect(next.board.slotIds).toEqual(expected);
    if (expected !== 'same') expect(next.board.chapterTitles?.[2]).toBe(titles[2]);
    expect(next.view.collapsedTracks).toEqual(collapsed);
  });

  it('deleting a cell shifts the last tapped stack down, or clears it when it was the cell', () => {
    const board = boardOf([{ id: 1, track: T1 }, {}, {}, { id: 2 }]);
    const tapped = (slot: number) => ({
      ...stateOf(board),
      view: { ...stateOf(board).view, lastTappedStack: slot },
    });
    expect(deleteCell(tapped(3), 1).view.lastTappedStack).toBe(2);
    expect(deleteCell(tapped(1), 1).view.lastTappedStack).toBeNull();
    expect(deleteCell(tapped(0), 1).view.lastTappedStack).toBe(0);
  });
});

describe('duplicating a stack', () => {
  it('duplicating "Arrival" gives "Arrival (copy)" with its beats, without status, photo or chapter', () => {
    const board = boardOf([
      {
        id: 7,
        track: T1,
        title: 'Arrival',
        notes: 'The ferry docks.',
        beats: [201, 202],
        beatTitles: ['Rope', 'Gangway'],
      },
      { id: 8, title: 'Storm' },
      {},
    ]);
    Object.assign(board, {
      statuses: ['done', null, null],
      slotPhotos: [
        { dataUrl: 'data:image/jpeg;base64,AA', cropX: 0, cropY: 0, scale: 1, subtitle: null },
        null,
        null,
      ],
      slotChapterTags: ['Chapter 1', null, null],
      sceneChars: [['Mara'], null, null],
      slotWordCounts: [900, null, null],
      stackStatuses: [['done', 'draft'], null, null],
      stackChars: [[['Mara'], null], null, null],
      actMarkers: [1, 2],
    });
    const records = {
      ...stateOf(board).records,
      storyQuestions: [
        question('staged', { stages: [0] }),
        question('elsewhere', { plannerIds: ['other'], stages: [0] }),
      ],
      plantPayoffs: [plant('planted', { plantedAt: 0 }), plant('later', { payoffAt: 1 })],
    };
    const { board: next, records: after } = duplicateStack(stateOf(board, records), 0);
    expect(next.slotIds).toEqual([7, 7, 8, null]);
    expect(next.titles).toEqual(['Arrival', 'Arrival (copy)', 'Storm', null]);
    expect(next.notes?.[1]).toBe('The ferry docks.');
    expect(next.sceneChars?.[1]).toEqual(['Mara']);
    expect(next.statuses?.[1]).toBeNull();
    expect(next.slotPhotos?.[1]).toBeNull();
    expect(next.slotChapterTags?.[1]).toBeNull();
    expect(next.slotWordCounts?.[1]).toBeNull();
    expect(next.slotStacks?.[1]).toEqual([201, 202]);
    expect(next.stackTitles?.[1]).toEqual(['Rope', 'Gangway']);
    expect(next.stackChars?.[1]).toEqual([['Mara'], null]);
    expect(next.stackStatuses?.[1]).toBeNull();
    expect(next.chapterTitles).toEqual([T1, null, null, null]);
    expect(next.actMarkers).toEqual([2, 3]);
    expect(after.storyQuestions.map((q) => q.stages)).toEqual([[0, 1], [0]]);
    expect(after.plantPayoffs.map((p) => [p.plantedAt, p.payoffAt, p.appearances])).toEqual([
      [0, null, [1]],
      [null, 2, []],
    ]);
  });

  it('an untitled stack’s copy stays untitled', () => {
    const { board } = duplicateStack(stateOf(boardOf([{ id: 7, track: T1 }, {}])), 0);
    expect(board.titles?.[1]).toBeNull();
  });
});

describe('beats', () => {
  function beatBoard(): PlannerBoard {
    const board = boardOf([
      { id: 1, track: T1, beats: [201, 202, 203] },
      {},
      { id: 2, track: 'Harbour', beats: [301] },
      {},
    ]);
    board.slotChapterTags = [T1, null, null, null];
    board.chapterOrder = [T1];
    board.chapterBeatOrder = {
      Harbour: [{ slotIdx: 0, stackIdx: 0 }],
      [T1]: [
        { slotIdx: 0, stackIdx: 0 },
        { slotIdx: 0, stackIdx: 2 },
        { slotIdx: 2, stackIdx: 0 },
      ],
    };
    return board;
  }
  const ref = (slotIdx: number, stackIdx: number) => ({ slotIdx, stackIdx });

  it.each<[string, number, number, Record<string, object[]>]>([
    [
      'before a later beat of the same slot, which shifts up',
      0,
      1,
      { Harbour: [ref(0, 0)], [T1]: [ref(0, 0), ref(0, 1), ref(0, 3), ref(2, 0)] },
    ],
    [
      'after the slot’s last entry',
      0,
      3,
      { Harbour: [ref(0, 0)], [T1]: [ref(0, 0), ref(0, 2), ref(0, 3), ref(2, 0)] },
    ],
    [
      'at the end when the slot has none in that chapter',
      2,
      0,
      { Harbour: [ref(0, 0), ref(2, 0)], [T1]: [ref(0, 0), ref(0, 2), ref(2, 1)] },
    ],
  ])(
    'an inserted beat takes its track’s chapter and its place in the beat order: %s',
    (_name, slot, index, order) => {
      const { board } = insertBeatCard(stateOf(beatBoard()), slot, index);
      expect(board.slotStacks?.[slot]?.[index]).toBe(-1);
      expect(board.stackChapterTags?.[slot]?.[index]).toBe(slot === 0 ? T1 : 'Harbour');
      expect(board.chapterBeatOrder).toEqual(order);
    },
  );

  it('a beat tagged with a new chapter name joins the chapter list by its slot, with a free colour', () => {
    const { board } = insertBeatCard(stateOf(beatBoard()), 2, 1);
    expect(board.chapterOrder).toEqual([T1, 'Harbour']);
    expect(board.chapterColorMap).toEqual({ Harbour: '#6366f1' });
    const untagged = beatBoard();
    untagged.slotChapterTags = null;
    // A listed chapter without scenes comes after the new name.
    expect(insertBeatCard(stateOf(untagged), 2, 1).board.chapterOrder).toEqual(['Harbour', T1]);
  });

  it('removing the last beat of an expanded stack empties it and collapses it', () => {
    const state = toggleStackExpanded(stateOf(beatBoard()), 2);
    expect(state.view.expandedStacks).toEqual([2]);
    const next = removeBeatCard(state, 2, 0);
    expect(next.board.slotStacks?.[2]).toBeNull();
    expect(next.view.expandedStacks).toEqual([]);
    expect(next.board.chapterBeatOrder?.[T1]).toEqual([ref(0, 0), ref(0, 2)]);
  });

  it('excluding a beat marks it Not in Manuscript in research mode; adding it back undoes both', () => {
    const excluded = setBeatExcluded(stateOf(beatBoard()), 0, 1, true);
    expect(excluded.board.stackChapterExclude?.[0]).toEqual([null, true, null]);
    expect(excluded.board.stackModes?.[0]).toEqual([null, 'research', null]);
    const back = setBeatExcluded(excluded, 0, 1, false);
    expect(back.board.stackChapterExclude?.[0]).toBeNull();
    expect(back.board.stackModes?.[0]).toEqual([null, 'writing', null]);
  });
});

describe('host menu inserts', () => {
  const board = (): PlannerBoard =>
    boardOf([{ id: 1, track: T1 }, { id: 2 }, {}, { id: 3, track: T2 }, {}]);

  it('add before: before the hovered stack, else second in the active track, else at the end', () => {
    const state = stateOf(board());
    expect(addSceneBefore(state, 3).state.board.chapterTitles).toEqual([
      T1,
      null,
      null,
      T2,
      null,
      null,
    ]);
    expect(addSceneBefore(state, 3).state.board.slotIds).toEqual([1, 2, null, -1, 3, null]);
    expect(addSceneBefore(state, null).slot).toBe(1);
    expect(
      addSceneBefore({ ...state, view: { ...state.view, activeTrack: null } }, null).slot,
    ).toBe(5);
  });

  it('add after: after the hovered stack, else at the end of the active track', () => {
    const state = stateOf(board());
    expect(addSceneAfter(state, 2).state.board.chapterTitles).toEqual([
      T1,
      null,
      null,
      null,
      T2,
      null,
    ]);
    expect(addSceneAfter(state, null).slot).toBe(3);
  });

  it('add to stack: a blank beat at the end of the hovered stack, which expands; nothing without one', () => {
    const state = stateOf(board());
    const next = addBeatToHoveredStack(state, 1);
    expect(next.board.slotStacks?.[1]).toEqual([-1]);
    expect(next.board.stackChapterTags?.[1]).toEqual([T1]);
    expect(next.view.expandedStacks).toEqual([1]);
    expect(addBeatToHoveredStack(state, null)).toBe(state);
  });
});

describe('moving a stack to another board', () => {
  function source(): PlannerBoard {
    const board = boardOf([
      {
        id: 7,
        track: T1,
        title: 'Arrival',
        notes: 'The ferry docks.',
        beats: [201],
        beatTitles: ['Rope'],
      },
      { id: 8 },
      {},
    ]);
    Object.assign(board, {
      slotChapterTags: ['Chapter 1', null, null],
      slotActTags: ['Act 1', null, null],
      slotDateValues: ['1921-03-04', null, null],
      stackChapterTags: [['Chapter 1'], null, null],
      stickyNotes: [
        {
          id: 'pn-1',
          text: 'Check the tide',
          color: 'yellow',
          category: null,
          chars: [],
          done: false,
          createdAt: 1,
          slotIndex: 0,
          stackPos: null,
        },
      ],
    });
    return board;
  }
  const records = () => ({
    ...stateOf(source()).records,
    storyQuestions: [
      question('q', { raisedAt: 0, stages: [0, 1, 0], stackIdx: null }),
      question('other', { raisedAt: 1 }),
      question('theirs', { raisedAt: 0, plannerIds: ['target'] }),
    ],
    plantPayoffs: [plant('p', { plantedAt: 1, payoffAt: 0 })],
    knowledgeItems: [knowledge('k', { raisedAt: 0 })],
  });
  function target(): PlannerBoard {
    return boardOf(
      [{ id: 1, track: 'Act One' }, { track: O }, { id: 2 }, { id: 3, track: 'Later' }, {}],
      'target',
    );
  }

  it('states what transfers and what is left behind', () => {
    const texts = moveConfirmation(stateOf(source(), records()), 0, { name: 'Thread 2' });
    expect(texts).toEqual({
      heading: 'Move to “Thread 2”?',
      statement:
        '“Arrival” will be copied to the Orphan Scenes track on that board, then removed from here.',
      transfersHeading: 'Everything that transfers:',
      transfers: [
        'Card content, title, note, status, colour',
        'Characters, location, synopsis, word count',
        '1 stacked card',
        'Timeline date “1921-03-04”',
        '1 story question (copied with new slot index)',
        '1 plant/payoff (copied with new slot index)',
        '1 sticky note pinned to this beat',
      ],
      leftBehindHeading: 'Left behind (board-specific):',
      leftBehind: ['Chapter assignment “Chapter 1”', 'Act zone tag “Act 1”'],
      confirm: 'Move card',
      cancel: 'Cancel',
    });
  });

  it('lands at the end of the target’s orphan lane with its stack, notes and tracker copies', () => {
    const result = moveStackToBoard(stateOf(source(), records()), 0, target(), context);
    expect(result).not.toBeNull();
    const { target: moved, state, index } = result!;
    expect(index).toBe(3);
    expect(moved.slotIds).toEqual([1, null, 2, 7, 3, null]);
    expect(moved.chapterTitles).toEqual(['Act One', O, null, null, 'Later', null]);
    expect(moved.titles?.[3]).toBe('Arrival');
    expect(moved.notes?.[3]).toBe('The ferry docks.');
    expect(moved.slotDateValues?.[3]).toBe('1921-03-04');
    expect(moved.slotChapterTags?.[3] ?? null).toBeNull();
    expect(moved.slotActTags?.[3] ?? null).toBeNull();
    expect(moved.slotStacks?.[3]).toEqual([201]);
    expect(moved.stackTitles?.[3]).toEqual(['Rope']);
    expect(moved.stackChapterTags?.[3] ?? null).toBeNull();
    expect(moved.stickyNotes).toEqual([
      expect.objectContaining({ id: 'pn-1700000000000-aaaa', slotIndex: 3 }),
    ]);

    const [copy, other, theirs] = state.records.storyQuestions;
    expect(copy).toMatchObject({
      id: 'sq-1700000000000-aaaaaa',
      raisedAt: 3,
      stages: [3, 3],
      plannerIds: ['target'],
      stackIdx: null,
    });
    expect(other).toMatchObject({ id: 'other', raisedAt: 1 });
    // The target's own question after the insertion point follows its card.
    expect(theirs).toMatchObject({ id: 'theirs', raisedAt: 0 });
    expect(state.records.plantPayoffs[0]).toMatchObject({
      plantedAt: null,
      payoffAt: 3,
      plannerIds: ['target'],
    });
    // Knowledge items belong to the shown board: they stay and lose the cleared slot.
    expect(state.records.knowledgeItems[0]).toMatchObject({ raisedAt: null });
    expect(state.board.slotIds).toEqual([null, 8, null]);
    expect(state.board.chapterTitles?.[0]).toBe(T1);
  });

  it('a target without an orphan lane gets one at its end; the shown board is refused as target', () => {
    const plain = boardOf([{ id: 1, track: T1 }, {}], 'plain');
    const result = moveStackToBoard(stateOf(source()), 0, plain, context);
    expect(result?.target.chapterTitles).toEqual([T1, null, O]);
    expect(moveStackToBoard(stateOf(source()), 0, source(), context)).toBeNull();
  });
});
