// Pacing warnings, card labels, auto-scroll speed and the starter packs.
import { describe, expect, it } from 'vitest';
import type { Pacing } from '../../model';
import { autoScrollSpeed } from './autoScroll';
import { cardLabels } from './labels';
import { pacingWarnings } from './pacing';
import { STARTER_PACKS, starterPackLabel } from './starterPacks';
import { boardOf } from './testBoards';

const card = (pacingDelta: Pacing | null) => ({ pacingDelta });
const S = card('Static');
const A = card('Acceleration');

describe('pacing warnings', () => {
  it.each([
    [
      'three static scenes at slots 4 to 6',
      [A, null, A, S, S, S, A],
      ['Scenes 4–6: 3 consecutive static scenes — consider varying the pace'],
    ],
    ['an empty slot in between breaks the run', [S, S, null, S, S], []],
    [
      'another Speed breaks it too; runs at the end count',
      [S, S, A, S, S, S, S],
      ['Scenes 4–7: 4 consecutive static scenes — consider varying the pace'],
    ],
    [
      'several runs give several warnings',
      [S, S, S, null, S, S, S],
      [
        'Scenes 1–3: 3 consecutive static scenes — consider varying the pace',
        'Scenes 5–7: 3 consecutive static scenes — consider varying the pace',
      ],
    ],
  ])('%s', (_name, cards, warnings) => {
    expect(pacingWarnings(cards)).toEqual(warnings);
  });
});

describe('card labels', () => {
  const tracks = (count: number) =>
    boardOf(
      Array.from({ length: count * 2 }, (_, i) => ({
        id: i,
        track: i % 2 === 0 ? `Part ${i / 2 + 1}` : undefined,
      })),
    );

  it('count positions per track, with letters b to h and then the track number', () => {
    const labels = cardLabels(tracks(10));
    expect(labels.filter((_, i) => i % 2 === 1)).toEqual([
      '02',
      '02b',
      '02c',
      '02d',
      '02e',
      '02f',
      '02g',
      '02h',
      '029',
      '0210',
    ]);
  });

  it('skip the orphan lane, whose cards and those before the first track show their position alone', () => {
    const board = boardOf([
      { id: 1 },
      { id: 2, track: 'Track 1' },
      { id: 3, track: 'Orphan Scenes' },
      { id: 4 },
      { id: 5, track: 'Track 2' },
    ]);
    expect(cardLabels(board)).toEqual(['01', '01', '01', '02', '01b']);
  });

  it('show slot numbers under a filter and on boards without tracks', () => {
    expect(cardLabels(tracks(1), true)).toEqual(['01', '02']);
    expect(cardLabels(boardOf([{ id: 1 }, {}, { id: 3 }]))).toEqual(['01', '02', '03']);
  });
});

describe('auto-scroll', () => {
  it.each([
    [0, -18],
    [40, -9],
    [79, -18 * (1 - 79 / 80)],
    [80, 0],
    [500, 0],
    [960, 9],
    [1000, 18],
  ])('a pointer at %d in a 1000-pixel view scrolls %d px per frame', (pointer, speed) => {
    expect(autoScrollSpeed(pointer, 0, 1000)).toBeCloseTo(speed);
  });
});

describe('starter packs', () => {
  it('offer six packs with their card counts', () => {
    expect(
      STARTER_PACKS.map((pack) => [pack.id, starterPackLabel(pack), pack.techniqueIds.length]),
    ).toEqual([
      ['writer-basics', '✍️ Writer Basics', 25],
      ['contemporary', '🏙️ Contemporary', 24],
      ['dark-romance', '🥀 Dark Romance', 22],
      ['thriller', '🔦 Thriller & Mystery', 20],
      ['lit-fic', '📖 Literary Fiction', 22],
      ['horror', '🕯️ Horror', 25],
    ]);
  });
});
