// Slot and beat operations, and the empty-cell rule, on a small board with records pointing into it.
import { describe, expect, it } from 'vitest';
import type { BoardState } from './boardState';
import type { PlannerBoard } from './boardTypes';
import { insertBeat, moveBeat, removeBeat } from './beatOps';
import { newProjectBoard } from './newBoard';
import type { SlotReferenceRecords } from './projectTypes';
import { insertSlot, moveSlot, removeSlot, swapSlots } from './slotOps';
import { ensureEmptyCells } from './tracks';

const question = (id: string, fields: object) => ({
  id,
  text: id,
  type: 'central',
  status: 'open',
  raisedAt: null,
  answeredAt: null,
  stages: [],
  stackIdx: null,
  notes: '',
  ...fields,
});

/** Five slots in two tracks; records point at scenes and at beats. */
function fixture(): BoardState {
  const board: PlannerBoard = {
    id: 'board-1',
    name: 'Board',
    slotIds: [11, null, 13, 14, 15],
    titles: ['a', 'b', 'c', 'd', 'e'],
    chapterTitles: ['Track 1', null, 'Track 2', null, null],
    slotStacks: [[101, 102], null, [131], null, null],
    stackTitles: [['a0', 'a1'], null, ['c0'], null, null],
    stickyNotes: [
      {
        id: 'pn-1',
        text: 'Check the tide tables',
        color: 'yellow',
        category: null,
        chars: [],
        done: false,
        createdAt: 1,
        slotIndex: 2,
        stackPos: null,
      },
    ],
    storyMarkers: [{ id: 'm-1', label: 'Day 1', color: '#6366f1', position: 2 }],
    chapterSlotOrder: { Harbour: [0, 2, 4] },
    chapterBeatOrder: {
      Harbour: [
        { slotIdx: 0, stackIdx: 1 },
        { slotIdx: 2, stackIdx: 0 },
      ],
    },
  };
  const records: SlotReferenceRecords = {
    storyQuestions: [
      question('q1', { raisedAt: 2, answeredAt: 4, stages: [0, 3] }),
      question('q2', { raisedAt: 0, stackIdx: 1 }),
      question('q3', { raisedAt: 2, plannerIds: ['board-2'] }),
    ],
    plantPayoffs: [
      { ...question('p1', {}), name: 'p1', plantedAt: 1, payoffAt: 3, appearances: [2] },
    ],
    knowledgeItems: [
      { ...question('k1', {}), name: 'k1', resolvedAt: null, raisedAt: 4, stages: [4, 0] },
    ],
    charProfiles: {},
    charFacts: { Ann: [{ id: 'f1', category: 'events', text: 'Lost at sea', sceneRefs: [2, 4] }] },
    charBackstory: {},
    locationProfiles: {
      Quay: {
        notes: '',
        photo: null,
        entries: [{ id: 'l1', field: 'purpose', text: 'Arrival', sceneRefs: [3] }],
      },
    },
  };
  return { board, records };
}

const [q1, q2, q3] = [0, 1, 2];

describe('slot operations', () => {
  it('inserting shifts every reference at or after the slot', () => {
    const before = fixture();
    const { board, records } = insertSlot(before, 2);
    expect(board.slotIds).toEqual([11, null, null, 13, 14, 15]);
    expect(board.titles).toEqual(['a', 'b', null, 'c', 'd', 'e']);
    expect(board.slotStacks).toEqual([[101, 102], null, null, [131], null, null]);
    expect(records.storyQuestions[q1]).toMatchObject({
      raisedAt: 3,
      answeredAt: 5,
      stages: [0, 4],
    });
    expect(records.storyQuestions[q2]).toBe(before.records.storyQuestions[q2]);
    expect(records.storyQuestions[q3]).toBe(before.records.storyQuestions[q3]);
    expect(records.plantPayoffs[0]).toMatchObject({ plantedAt: 1, payoffAt: 4, appearances: [3] });
    expect(records.charFacts.Ann[0].sceneRefs).toEqual([3, 5]);
    expect(records.locationProfiles.Quay.entries[0].sceneRefs).toEqual([4]);
    expect(board.chapterSlotOrder).toEqual({ Harbour: [0, 3, 5] });
    expect(board.chapterBeatOrder?.Harbour).toEqual([
      { slotIdx: 0, stackIdx: 1 },
      { slotIdx: 3, stackIdx: 0 },
    ]);
    expect(board.stickyNotes).toBe(before.board.stickyNotes);
    expect(board.storyMarkers).toBe(before.board.storyMarkers);
  });

  it.each([
    ['following', ['Track 1', null, 'Track 2', null, null, null]],
    ['preceding', ['Track 1', null, null, 'Track 2', null, null]],
  ] as const)('a slot inserted at a track start joins the %s track', (joins, titles) => {
    expect(insertSlot(fixture(), 2, { joins, cardId: -1 }).board.chapterTitles).toEqual(titles);
  });

  it('removing drops references to the slot and passes its track title on', () => {
    const { board, records } = removeSlot(fixture(), 2);
    expect(board.slotIds).toEqual([11, null, 14, 15]);
    expect(board.chapterTitles).toEqual(['Track 1', null, 'Track 2', null]);
    expect(records.storyQuestions[q1]).toMatchObject({
      raisedAt: null,
      answeredAt: 3,
      stages: [0, 2],
    });
    expect(records.plantPayoffs[0]).toMatchObject({ plantedAt: 1, payoffAt: 2, appearances: [] });
    expect(records.knowledgeItems[0]).toMatchObject({ raisedAt: 3, stages: [3, 0] });
    expect(records.charFacts.Ann[0].sceneRefs).toEqual([3]);
    expect(board.chapterSlotOrder).toEqual({ Harbour: [0, 3] });
    expect(board.chapterBeatOrder?.Harbour).toEqual([{ slotIdx: 0, stackIdx: 1 }]);
  });

  it('removing the only slot of a track removes the track', () => {
    const state = fixture();
    state.board.chapterTitles = ['Track 1', 'Track 2', 'Track 3', null, null];
    expect(removeSlot(state, 1).board.chapterTitles).toEqual(['Track 1', 'Track 3', null, null]);
  });

  it("moving a track's first card leaves the track starting where it started", () => {
    const { board, records } = moveSlot(fixture(), 2, 4);
    expect(board.slotIds).toEqual([11, null, 14, 15, 13]);
    expect(board.chapterTitles).toEqual(['Track 1', null, 'Track 2', null, null]);
    expect(board.slotStacks).toEqual([[101, 102], null, null, null, [131]]);
    expect(records.storyQuestions[q1]).toMatchObject({
      raisedAt: 4,
      answeredAt: 3,
      stages: [0, 2],
    });
    expect(board.chapterBeatOrder?.Harbour[1]).toEqual({ slotIdx: 4, stackIdx: 0 });
    expect(board.stickyNotes?.[0].slotIndex).toBe(2);
    expect(board.storyMarkers?.[0].position).toBe(2);
  });

  it('a card moved back onto a track start takes the title there', () => {
    const { board } = moveSlot(fixture(), 4, 2);
    expect(board.slotIds).toEqual([11, null, 15, 13, 14]);
    expect(board.chapterTitles).toEqual(['Track 1', null, 'Track 2', null, null]);
  });

  it('swapping exchanges slots and references but not track titles', () => {
    const { board, records } = swapSlots(fixture(), 1, 2);
    expect(board.slotIds).toEqual([11, 13, null, 14, 15]);
    expect(board.stackTitles).toEqual([['a0', 'a1'], ['c0'], null, null, null]);
    expect(board.chapterTitles).toEqual(['Track 1', null, 'Track 2', null, null]);
    expect(records.plantPayoffs[0]).toMatchObject({ plantedAt: 2, appearances: [1] });
    expect(records.storyQuestions[q1].raisedAt).toBe(1);
  });

  it('ignores indices outside the board', () => {
    const state = fixture();
    expect(removeSlot(state, 5)).toBe(state);
    expect(moveSlot(state, 0, 9)).toBe(state);
    expect(swapSlots(state, -1, 2)).toBe(state);
  });
});

describe('beat operations', () => {
  it('inserting a beat shifts later beats and their references', () => {
    const { board, records } = insertBeat(fixture(), 0, 1);
    expect(board.slotStacks?.[0]).toEqual([101, -1, 102]);
    expect(board.stackTitles?.[0]).toEqual(['a0', null, 'a1']);
    expect(records.storyQuestions[q2]).toMatchObject({ raisedAt: 0, stackIdx: 2 });
    expect(board.chapterBeatOrder?.Harbour[0]).toEqual({ slotIdx: 0, stackIdx: 2 });
  });

  it('removing a beat drops what was placed on it; an emptied stack becomes null', () => {
    const { board, records } = removeBeat(fixture(), 0, 1);
    expect(board.slotStacks?.[0]).toEqual([101]);
    expect(records.storyQuestions[q2]).toMatchObject({ raisedAt: null, stackIdx: null });
    expect(board.chapterBeatOrder?.Harbour).toEqual([{ slotIdx: 2, stackIdx: 0 }]);
    const emptied = removeBeat(fixture(), 2, 0).board;
    expect(emptied.slotStacks?.[2]).toBeNull();
    expect(emptied.stackTitles?.[2]).toBeNull();
  });

  it('moving a beat to another stack carries its values and references', () => {
    const { board, records } = moveBeat(fixture(), { slot: 0, beat: 1 }, { slot: 2, beat: 0 });
    expect(board.slotStacks).toEqual([[101], null, [102, 131], null, null]);
    expect(board.stackTitles).toEqual([['a0'], null, ['a1', 'c0'], null, null]);
    expect(records.storyQuestions[q2]).toMatchObject({ raisedAt: 2, stackIdx: 0 });
    expect(board.chapterBeatOrder?.Harbour).toEqual([
      { slotIdx: 2, stackIdx: 0 },
      { slotIdx: 2, stackIdx: 1 },
    ]);
  });
});

describe('empty cells', () => {
  const emptyRecords = fixture().records;

  it('adds an empty cell to every full track, the orphan track included', () => {
    const board = newProjectBoard('p');
    board.slotIds = [7, 8, 9, -1];
    const { board: kept } = ensureEmptyCells({ board, records: emptyRecords });
    expect(kept.slotIds).toEqual([7, 8, 9, null, -1, null]);
    expect(kept.chapterTitles).toEqual(['Track 1', null, null, null, 'Orphan Scenes', null]);
  });

  it('counts the stretch before the first track, and leaves boards without tracks alone', () => {
    const board: PlannerBoard = {
      id: 'b',
      name: 'B',
      slotIds: [5, 6, null],
      chapterTitles: [null, 'Track 1', null],
    };
    expect(ensureEmptyCells({ board, records: emptyRecords }).board.slotIds).toEqual([
      5,
      null,
      6,
      null,
    ]);
    const untracked: PlannerBoard = { id: 'b', name: 'B', slotIds: [5, 6] };
    const state = { board: untracked, records: emptyRecords };
    expect(ensureEmptyCells(state)).toBe(state);
  });

  it('shifts references when it adds cells, and lets the view decide what counts as empty', () => {
    const state = fixture();
    state.board.slotIds = [11, 12, 13, 14, 15];
    const { board, records } = ensureEmptyCells(state);
    expect(board.slotIds).toEqual([11, 12, null, 13, 14, 15, null]);
    expect(board.chapterTitles).toEqual(['Track 1', null, null, 'Track 2', null, null, null]);
    expect(records.storyQuestions[q1]).toMatchObject({ raisedAt: 3, answeredAt: 5 });
    const unresolvedCountsAsEmpty = ensureEmptyCells(
      state,
      (id) => id === null || id === 12 || id === 14,
    );
    expect(unresolvedCountsAsEmpty).toBe(state);
  });
});
