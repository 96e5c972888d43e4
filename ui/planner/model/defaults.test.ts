// Defaults: act markers and labels, name and chapter colours, new boards.
import { describe, expect, it } from 'vitest';
import { actLabelsFor, defaultActLabels, defaultActMarkers } from './acts';
import { newBoard, newProjectBoard } from './newBoard';
import { CHAPTER_PALETTE, assignChapterColours, nameColour, nextMarkerColour } from './palette';

describe('default act markers', () => {
  it.each([
    [0, [0, 0]],
    [1, [0, 1]],
    [3, [1, 2]],
    [4, [1, 3]],
    [5, [2, 3]],
    [6, [2, 4]],
    [12, [4, 8]],
  ])('%i slots → %j', (slots, markers) => {
    expect(defaultActMarkers(slots)).toEqual(markers);
  });
});

describe('act labels', () => {
  it.each([
    [0, ['Story']],
    [1, ['Story']],
    [2, ['Beginning', 'End']],
    [3, ['Beginning', 'Middle', 'End']],
    [4, ['Act I', 'Act II', 'Act III', 'Act IV']],
  ])('%i acts by default', (acts, labels) => {
    expect(defaultActLabels(acts)).toEqual(labels);
  });

  it('counts in roman numerals to eight, then in digits', () => {
    expect(defaultActLabels(10).slice(6)).toEqual(['Act VII', 'Act VIII', 'Act 9', 'Act 10']);
  });

  it("uses the board's own labels only when there is one per act", () => {
    expect(actLabelsFor({ actMarkers: [2, 4], actLabels: ['Setup', 'Turn', 'Fall'] })).toEqual([
      'Setup',
      'Turn',
      'Fall',
    ]);
    expect(actLabelsFor({ actMarkers: [2, 4], actLabels: ['Setup', 'Turn'] })).toEqual([
      'Beginning',
      'Middle',
      'End',
    ]);
  });
});

describe('nameColour', () => {
  // Expected colours worked out independently of this code; the long names overflow 32 bits,
  // where wrapping the running value (instead of only its shifted copy) gives another colour.
  it.each([
    ['', '#b5616a'],
    ['A', '#607080'],
    ['Ab', '#c07850'],
    ['Ann', '#4a70a8'],
    ['Zoë', '#2a5888'],
    ['Elizabeth Bennet', '#5a5ea0'],
    ['Ishmael of the Pequod, who went to sea', '#623098'],
  ])('%j → %s', (name, colour) => {
    expect(nameColour(name)).toBe(colour);
  });
});

describe('chapter palette', () => {
  it('gives uncoloured chapters the first free colour, in list order', () => {
    const colours = assignChapterColours({
      chapterOrder: ['Arrival', 'Storm'],
      slotChapterTags: [null, 'Harbour', 'Arrival'],
      chapterColorMap: { Arrival: CHAPTER_PALETTE[0], Storm: 'blue' },
    });
    expect(colours).toEqual({
      Arrival: CHAPTER_PALETTE[0],
      Storm: CHAPTER_PALETTE[1],
      Harbour: CHAPTER_PALETTE[2],
    });
  });

  it('falls back to the colour of the list position once all eight are used', () => {
    const names = Array.from({ length: 10 }, (_, i) => `Chapter ${i + 1}`);
    const colours = assignChapterColours({
      chapterOrder: names,
      slotChapterTags: [],
      chapterColorMap: {},
    });
    expect(colours['Chapter 8']).toBe(CHAPTER_PALETTE[7]);
    expect(colours['Chapter 9']).toBe(CHAPTER_PALETTE[0]);
    expect(colours['Chapter 10']).toBe(CHAPTER_PALETTE[1]);
  });

  it('picks a marker colour no marker uses, else by count', () => {
    expect(nextMarkerColour([{ color: CHAPTER_PALETTE[0] }, { color: CHAPTER_PALETTE[2] }])).toBe(
      CHAPTER_PALETTE[1],
    );
    const full = [...CHAPTER_PALETTE, CHAPTER_PALETTE[0]].map((color) => ({ color }));
    expect(nextMarkerColour(full)).toBe(CHAPTER_PALETTE[1]);
  });
});

describe('new boards', () => {
  it('makes one track of empty slots with aligned arrays', () => {
    const board = newBoard('Thread 2', 5);
    expect(board.id).toMatch(
      /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/,
    );
    expect(board.chapterTitles).toEqual(['Track 1', null, null, null, null]);
    expect(board.actMarkers).toEqual([2, 3]);
    for (const field of ['notes', 'titles', 'statuses', 'slotStacks', 'stackNotes'] as const) {
      expect(board[field]).toHaveLength(5);
    }
    expect(newBoard('Empty', 0)).toMatchObject({
      slotIds: [],
      chapterTitles: [],
      actMarkers: [0, 0],
    });
  });

  it('starts a project with Track 1 and an Orphan Scenes blank card', () => {
    const board = newProjectBoard();
    expect(board.name).toBe('Board');
    expect(board.slotIds).toEqual([null, null, null, -1]);
    expect(board.chapterTitles).toEqual(['Track 1', null, null, 'Orphan Scenes']);
    expect(board.actMarkers).toEqual([1, 2]);
    expect(board.stackStatuses).toHaveLength(4);
  });
});
