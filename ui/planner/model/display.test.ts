// Showing a board: padding, card resolution through the cache, and the requests it makes.
import { describe, expect, it } from 'vitest';
import type { PlannerBoard } from './boardTypes';
import type { FetchLike, FetchLikeInit } from './cardCache';
import { CardCache } from './cardCache';
import { cardFromPsych } from './cards';
import { displayLength, loadBoardForDisplay, padForDisplay } from './display';
import { CHAPTER_PALETTE } from './palette';

interface Call {
  path: string;
  init: FetchLikeInit;
}

/** A content service that knows a few technique and psych cards and records what it is asked. */
function fakeService(options: { down?: boolean } = {}) {
  const calls: Call[] = [];
  const techniques: Record<number, object> = {
    7: {
      id: 7,
      name: 'Ticking Clock',
      techniqueNumber: 'T-007',
      categoryName: 'Suspense',
      lensColor: '#f43f5e',
      pacingDelta: 'Acceleration',
      cognitiveLoad: 'Medium',
      powerSuspense: 4,
      definition: 'A deadline the reader can count down.',
    },
    9: {
      id: 9,
      name: 'Quiet Aftermath',
      techniqueNumber: 'T-009',
      pacingDelta: 'Static',
      powerSuspense: null,
    },
  };
  const psych: Record<number, object> = {
    12: {
      id: 12,
      title: 'Learned Helplessness',
      cardNum: 'P-12',
      lensName: 'Behaviour',
      lensColor: '#8b5cf6',
      powerLogic: 7,
      powerEmpathy: 2,
      powerSuspense: 3,
      definition: 'Giving up after repeated failure.',
    },
  };
  const fetch: FetchLike = async (path, init) => {
    calls.push({ path, init });
    if (options.down) throw new Error('connection refused');
    const json = async (): Promise<unknown> => {
      const batch = /^\/api\/techniques\/batch\?ids=(.*)$/.exec(path);
      if (batch)
        return {
          data: batch[1]
            .split(',')
            .map(Number)
            .filter((id) => techniques[id])
            .map((id) => techniques[id]),
        };
      const single = /^\/api\/techniques\/(\d+)$/.exec(path);
      if (single) return { data: techniques[Number(single[1])] ?? null };
      const ids = (JSON.parse(init.body ?? '{}') as { ids: number[] }).ids;
      return { data: ids.filter((id) => psych[id]).map((id) => psych[id]) };
    };
    return { ok: true, json };
  };
  return { fetch, calls };
}

const board = (fields: Partial<PlannerBoard>): PlannerBoard => ({
  id: 'b',
  name: 'Board',
  slotIds: [],
  ...fields,
});

describe('display length and padding', () => {
  it.each([
    [5, null, 12],
    [5, 3, 5],
    [14, null, 14],
  ])('%i slots with a track title at %s show %i cells', (slots, titleAt, shown) => {
    const chapterTitles = new Array(slots).fill(null);
    if (titleAt !== null) chapterTitles[titleAt] = 'Track 1';
    expect(displayLength({ slotIds: new Array(slots).fill(null), chapterTitles })).toBe(shown);
  });

  it('pads every array to the display length, cuts longer ones and fills defaults', () => {
    const padded = padForDisplay(
      board({
        slotIds: [1, null],
        slotModes: ['research'],
        slotActTags: new Array(20).fill('Act 1'),
        slotStacks: [[-3]],
      }),
    );
    expect(padded.slotIds).toHaveLength(12);
    expect(padded.slotModes).toEqual(['research', ...new Array(11).fill('writing')]);
    expect(padded.slotActTags).toHaveLength(12);
    expect(padded.slotSynopses).toEqual(new Array(12).fill(null));
    expect(padded.slotStacks?.[0]).toEqual([-3]);
    expect(padded.slotStacks?.[11]).toBeNull();
    expect(padded).toMatchObject({
      actMarkers: [4, 8],
      stickyNotes: [],
      chapterOrder: [],
      chapterSlotOrder: {},
      actZones: ['Act 1', 'Act 2', 'Act 3'],
      storyMarkers: [],
    });
  });
});

describe('loading a board for display', () => {
  it('resolves built-ins, technique and psych cards with the exact requests', async () => {
    const service = fakeService();
    const cache = new CardCache(service.fetch);
    const view = await loadBoardForDisplay(
      board({
        slotIds: [7, -1, -100012],
        chapterTitles: ['Track 1', null, null],
        slotStacks: [[9, -7], null, null],
      }),
      cache,
    );
    expect(service.calls).toEqual([
      { path: '/api/techniques/batch?ids=7,9', init: { method: 'GET' } },
      {
        path: '/api/psych-cards/by-ids',
        init: {
          method: 'POST',
          headers: { 'Content-Type': 'application/json' },
          body: '{"ids":[12]}',
        },
      },
    ]);
    expect(view.sceneCards.map((card) => card?.name)).toEqual([
      'Ticking Clock',
      'Blank Scene Card',
      'Learned Helplessness',
    ]);
    expect(view.beatCards[0]?.map(({ beat, card }) => [beat, card.name])).toEqual([
      [0, 'Quiet Aftermath'],
      [1, 'Dialogue'],
    ]);
    await loadBoardForDisplay(board({ slotIds: [7] }), cache);
    expect(service.calls).toHaveLength(2);
  });

  it('shows -2 and unknown ids as empty and drops unresolved beats, but keeps the stored ids', async () => {
    const stored = board({
      slotIds: [-2, 404, 7],
      slotStacks: [null, [405], [406, 9]],
      chapterTitles: ['Track 1', null, null],
    });
    const view = await loadBoardForDisplay(stored, new CardCache(fakeService().fetch));
    expect(view.sceneCards.map((card) => card?.id ?? null)).toEqual([null, null, 7]);
    expect(view.beatCards[1]).toBeNull();
    expect(view.beatCards[2]?.map(({ beat }) => beat)).toEqual([1]);
    expect(view.board.slotIds).toEqual([-2, 404, 7]);
    expect(view.board.slotStacks).toEqual([null, [405], [406, 9]]);
  });

  it('ignores an unreachable service and keeps the ids for later', async () => {
    const service = fakeService({ down: true });
    const view = await loadBoardForDisplay(
      board({ slotIds: [7, -1], slotStacks: [[9], null] }),
      new CardCache(service.fetch),
    );
    expect(service.calls).toHaveLength(1);
    expect(view.sceneCards.slice(0, 2).map((card) => card?.id ?? null)).toEqual([null, -1]);
    expect(view.beatCards[0]).toBeNull();
    expect(view.board.slotIds.slice(0, 2)).toEqual([7, -1]);
  });

  it("applies the slot's Speed, Weight and Tension to the shown card only", async () => {
    const cache = new CardCache(fakeService().fetch);
    const view = await loadBoardForDisplay(
      board({ slotIds: [9, 7], slotSwt: [{ t: 5 }, { s: 'Deceleration', w: 'High' }] }),
      cache,
    );
    expect(view.sceneCards[0]).toMatchObject({ id: 9, pacingDelta: 'Static', powerSuspense: 5 });
    expect(view.sceneCards[1]).toMatchObject({
      pacingDelta: 'Deceleration',
      cognitiveLoad: 'High',
      powerSuspense: 4,
    });
    expect(cache.get(9)?.powerSuspense).toBeNull();
    expect(view.board.slotIds.slice(0, 2)).toEqual([9, 7]);
  });

  it('colours chapters and makes the first titled track other than the orphans active', async () => {
    const view = await loadBoardForDisplay(
      board({
        slotIds: [null, null, null],
        chapterTitles: ['Orphan Scenes', 'Track 1', null],
        slotChapterTags: ['Arrival', null, 'Storm'],
      }),
      new CardCache(),
    );
    expect(view.board.chapterColorMap).toEqual({
      Arrival: CHAPTER_PALETTE[0],
      Storm: CHAPTER_PALETTE[1],
    });
    expect(view.tracks.map((track) => track.title)).toEqual(['Orphan Scenes', 'Track 1']);
    expect(view.activeTrack).toBe(1);
  });
});

describe('cards from service records', () => {
  it.each([
    [3, 'Deceleration', 'Low'],
    [4, 'Static', 'Medium'],
    [6, 'Static', 'Medium'],
    [7, 'Acceleration', 'High'],
    [undefined, null, null],
  ])('psych power %s gives %s speed and %s weight', (power, pacing, load) => {
    const card = cardFromPsych({ id: 5, title: 'Mirror', powerLogic: power, powerEmpathy: power });
    expect(card).toMatchObject({
      id: -100005,
      name: 'Mirror',
      pacingDelta: pacing,
      cognitiveLoad: load,
    });
  });

  it('fetches one technique by its own path', async () => {
    const service = fakeService();
    const card = await new CardCache(service.fetch).fetchTechnique(7);
    expect(card?.definition).toBe('A deadline the reader can count down.');
    expect(service.calls.map((call) => call.path)).toEqual(['/api/techniques/7']);
  });
});
