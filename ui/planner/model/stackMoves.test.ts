// Moves between lanes, and cards that change kind (scene to beat, beat to scene), with references.
import { describe, expect, it } from 'vitest';
import type { PlannerBoard } from './boardTypes';
import { withReferencesMoved } from './boardState';
import type { SlotReferenceRecords, StoryQuestion } from './projectTypes';
import { anchorSceneRecordsOnBeat, cardReaddressed, slotCleared } from './relocation';
import { moveSlot, moveSlotBetweenTracks } from './slotOps';

const noRecords: SlotReferenceRecords = {
  storyQuestions: [],
  plantPayoffs: [],
  knowledgeItems: [],
  charProfiles: {},
  charFacts: {},
  charBackstory: {},
  locationProfiles: {},
};

const base = { type: 'central', status: 'open', stackIdx: null, notes: '' };
const question = (id: string, fields: Partial<StoryQuestion>): StoryQuestion => ({
  ...base,
  id,
  text: id,
  raisedAt: null,
  answeredAt: null,
  stages: [],
  ...fields,
});

function lanes(chapterTitles: (string | null)[]): PlannerBoard {
  return {
    id: 'b',
    name: 'B',
    slotIds: chapterTitles.map((_, i) => 10 + i),
    titles: chapterTitles.map((_, i) => `S${i}`),
    chapterTitles,
  };
}

describe('moving a slot between tracks', () => {
  it.each<[string, (string | null)[], number, number, (string | null)[], number[]]>([
    [
      'forward past a track start: that track keeps its cards',
      ['A', null, 'B', null, 'C', null],
      1,
      4,
      ['A', 'B', null, 'C', null, null],
      [10, 12, 13, 14, 11, 15],
    ],
    [
      'a track start moved away hands its title to the card after it',
      ['A', null, 'B', null, 'C', null],
      2,
      5,
      ['A', null, 'B', 'C', null, null],
      [10, 11, 13, 14, 15, 12],
    ],
    [
      'backwards onto a track start: the card becomes that track’s first',
      ['A', null, 'B', null, 'C', null],
      5,
      2,
      ['A', null, 'B', null, null, 'C'],
      [10, 11, 15, 12, 13, 14],
    ],
    [
      'the last slot of the board leaves its title to the card that slides into its place',
      ['A', null, null, 'O'],
      3,
      1,
      ['A', null, null, 'O'],
      [10, 13, 11, 12],
    ],
  ])('%s', (_name, titles, from, to, expectedTitles, expectedIds) => {
    const state = {
      board: lanes(titles),
      records: {
        ...noRecords,
        storyQuestions: [question('q', { raisedAt: from })],
      },
    };
    const { board, records } = moveSlotBetweenTracks(state, from, to);
    expect(board.chapterTitles).toEqual(expectedTitles);
    expect(board.slotIds).toEqual(expectedIds);
    expect(board.titles).toEqual(expectedIds.map((id) => `S${id - 10}`));
    expect(records.storyQuestions[0].raisedAt).toBe(to);
    // The plain move keeps every title at its position instead.
    expect(moveSlot(state, from, to).board.chapterTitles).toEqual(titles);
  });
});

describe('cards that change kind', () => {
  const records: SlotReferenceRecords = {
    ...noRecords,
    storyQuestions: [
      question('raised', { raisedAt: 1, answeredAt: 1, stages: [1] }),
      question('other board', { raisedAt: 1, plannerIds: ['x'] }),
      question('on a beat', { raisedAt: 1, stackIdx: 0 }),
    ],
    plantPayoffs: [
      { ...base, id: 'planted', name: '', plantedAt: 1, payoffAt: null, appearances: [] },
    ],
    knowledgeItems: [{ ...base, id: 'known', name: '', raisedAt: 1, resolvedAt: null, stages: [] }],
  };

  it('records raised or planted on a scene that became a beat follow it; nothing else moves', () => {
    const moved = anchorSceneRecordsOnBeat(records, 'b', 1, { slot: 0, beat: 2 });
    expect(
      moved.storyQuestions.map((q) => [q.raisedAt, q.answeredAt, q.stages, q.stackIdx]),
    ).toEqual([
      [0, 1, [1], 2],
      [1, null, [], null],
      [1, null, [], 0],
    ]);
    expect(moved.plantPayoffs[0]).toMatchObject({ plantedAt: 0, stackIdx: 2 });
    expect(moved.knowledgeItems[0]).toMatchObject({ raisedAt: 0, stackIdx: 2 });
    expect(anchorSceneRecordsOnBeat(records, 'b', 3, { slot: 0, beat: 0 })).toBe(records);
  });

  it('a beat that became a scene takes its references with it; a cleared slot lets go of all of them', () => {
    const board: PlannerBoard = {
      id: 'b',
      name: 'B',
      slotIds: [1, 2],
      chapterBeatOrder: { One: [{ slotIdx: 1, stackIdx: 0 }] },
      chapterSlotOrder: { One: [1, 0] },
    };
    const readdressed = withReferencesMoved(
      { board, records },
      board,
      cardReaddressed({ slot: 1, beat: 0 }, { slot: 0, beat: null }),
    );
    expect(readdressed.records.storyQuestions[2]).toMatchObject({ raisedAt: 0, stackIdx: null });
    expect(readdressed.records.storyQuestions[0]).toBe(records.storyQuestions[0]);
    expect(readdressed.board.chapterBeatOrder).toEqual({ One: [] });

    const cleared = withReferencesMoved({ board, records }, board, slotCleared(1));
    expect(cleared.records.storyQuestions[0]).toMatchObject({
      raisedAt: null,
      answeredAt: null,
      stages: [],
    });
    expect(cleared.board.chapterSlotOrder).toEqual({ One: [0] });
  });
});
