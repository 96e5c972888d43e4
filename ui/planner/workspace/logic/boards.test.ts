// Track operations the workspace applies: Clear Track and adding a track.
import { describe, expect, it } from 'vitest';
import { trackGroups } from '../../model';
import type { BoardState, PlannerBoard, SlotReferenceRecords } from '../../model';
import { addTrack, clearTrack } from './boards';

const noRecords: SlotReferenceRecords = {
  storyQuestions: [],
  plantPayoffs: [],
  knowledgeItems: [],
  charProfiles: {},
  charFacts: {},
  charBackstory: {},
  locationProfiles: {},
};

function board(slotIds: (number | null)[], chapterTitles: (string | null)[] | null): PlannerBoard {
  const n = slotIds.length;
  const nulls = () => new Array(n).fill(null);
  return {
    id: 'b',
    name: 'Board',
    slotIds,
    actMarkers: [1, 2],
    actLabels: null,
    plannerNotes: null,
    stickyNotes: null,
    notes: nulls(),
    titles: slotIds.map((id, i) => (id === null ? null : `Scene ${i}`)),
    statuses: nulls(),
    chapterTitles,
    slotStacks: nulls(),
    stackTitles: nulls(),
    stackNotes: nulls(),
    stackStatuses: nulls(),
    slotChapterTags: slotIds.map((_, i) => (i < 3 ? 'Opening' : i === 3 ? 'Later' : null)),
    chapterOrder: ['Opening', 'Later', 'Unused'],
  };
}

describe('Clear Track', () => {
  // Track 1 = slots 0–2, Track 2 = slots 3–5.
  const start = board([5, 6, null, 7, 8, null], ['Track 1', null, null, 'Track 2', null, null]);
  const question = {
    id: 'sq-1',
    text: 'Who?',
    type: 'mystery',
    status: 'open',
    stackIdx: null,
    notes: '',
    raisedAt: 1,
    answeredAt: 4,
    stages: [],
  };
  const state: BoardState = { board: start, records: { ...noRecords, storyQuestions: [question] } };

  it('leaves the active track one empty slot with its title and moves later references', () => {
    const { board: cleared, records } = clearTrack(state, 0);
    expect(cleared.slotIds).toEqual([null, 7, 8, null]);
    expect(cleared.chapterTitles).toEqual(['Track 1', 'Track 2', null, null]);
    expect(cleared.titles).toEqual([null, 'Scene 3', 'Scene 4', null]);
    expect(records.storyQuestions[0]).toMatchObject({ raisedAt: null, answeredAt: 2 });
    expect(cleared.chapterOrder).toEqual(['Later']);
  });

  it('clearing the last track leaves earlier tracks as they were', () => {
    const { board: cleared } = clearTrack(state, 1);
    expect(cleared.slotIds).toEqual([5, 6, null, null]);
    expect(trackGroups(cleared).map((g) => [g.title, g.start, g.end])).toEqual([
      ['Track 1', 0, 3],
      ['Track 2', 3, 4],
    ]);
  });

  it('a board without tracks loses every slot', () => {
    const plain = board([1, null, 2], null);
    expect(clearTrack({ board: plain, records: noRecords }, null).board.slotIds).toEqual([]);
  });
});

describe('adding a track', () => {
  it('names and sizes it after the tracks, leaving the orphan lane out of the count', () => {
    const start = board([5, null, 7, 6, null], ['Track 1', null, null, 'Orphan Scenes', null]);
    const { state, track } = addTrack({ board: start, records: noRecords });
    expect(state.board.chapterTitles).toEqual([
      'Track 1',
      null,
      null,
      'Orphan Scenes',
      null,
      'Track 2',
      null,
      null,
    ]);
    expect(state.board.slotIds).toEqual([5, null, 7, 6, null, null, null, null]);
    expect(state.board.titles).toHaveLength(8);
    expect(track).toBe(2);
  });

  it('on a board without tracks, slot 0 becomes Track 1 and the new one Track 2', () => {
    const { state } = addTrack({ board: board([1, 2], null), records: noRecords });
    expect(state.board.chapterTitles).toEqual(['Track 1', null, 'Track 2', null]);
  });
});
