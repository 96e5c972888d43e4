// New Project templates: the boards each one builds.
import { describe, expect, it } from 'vitest';
import { ORPHAN_TRACK_TITLE, trackGroups } from '../../model';
import {
  TEMPLATE_CATEGORIES,
  buildTemplateProject,
  findTemplate,
  templateSummary,
} from './templates';

function build(id: string) {
  const found = findTemplate(id);
  if (!found) throw new Error(id);
  return buildTemplateProject(found.template, found.category.id);
}

describe('New Project templates', () => {
  it('every template has as many labels as acts and markers inside its slots', () => {
    for (const category of TEMPLATE_CATEGORIES) {
      for (const t of category.templates) {
        if (t.labels.length > 0) expect(t.labels, t.id).toHaveLength(t.markers.length + 1);
        for (const m of t.markers) expect(m > 0 && m < t.slots, `${t.id} ${m}`).toBe(true);
        if (t.namedSlots) expect(t.namedSlots, t.id).toHaveLength(t.slots);
      }
    }
  });

  it('"Blank" makes one board of two Blank Scene Cards, one on Track 1 and one orphan', () => {
    const { boards } = build('blank');
    expect(boards).toHaveLength(1);
    const [board] = boards;
    expect(board.slotIds).toEqual([-1, -1]);
    expect(board.actMarkers).toEqual([]);
    expect(board.actLabels).toBeNull();
    expect(trackGroups(board).map((g) => g.title)).toEqual(['Track 1', ORPHAN_TRACK_TITLE]);
    expect(board.writingStyle).toBeNull();
  });

  it('"Book Trilogy" makes three books of twelve cards each, with an orphan slot', () => {
    const { boards } = build('trilogy');
    expect(boards.map((b) => b.name)).toEqual(['Book One', 'Book Two', 'Book Three']);
    for (const board of boards) {
      expect(board.slotIds).toEqual(new Array(13).fill(-1));
      expect(board.actMarkers).toEqual([4, 8]);
      expect(board.chapterTitles?.[0]).toBe('Track 1');
      expect(board.chapterTitles?.[12]).toBe(ORPHAN_TRACK_TITLE);
      expect(board.writingStyle).toBe('book');
      for (const field of ['notes', 'titles', 'slotActTags', 'slotStacks'] as const) {
        expect(board[field], field).toHaveLength(13);
      }
    }
    expect(new Set(boards.map((b) => b.id)).size).toBe(3);
  });

  it('named slots become titles and chapters, each chapter mapped to its act', () => {
    const { boards, chapterActMap } = build('story-circle');
    const [board] = boards;
    expect(board.titles?.slice(0, 8)).toEqual([
      'You',
      'Need',
      'Go',
      'Search',
      'Find',
      'Take',
      'Return',
      'Change',
    ]);
    expect(board.slotChapterTags).toEqual([...board.titles!.slice(0, 8), null]);
    expect(board.chapterOrder).toEqual(board.titles!.slice(0, 8));
    expect(board.slotActTags).toEqual([
      'You / Need',
      'You / Need',
      'Go / Search',
      'Go / Search',
      'Find / Take',
      'Find / Take',
      'Return / Change',
      'Return / Change',
      null,
    ]);
    expect(board.actZones).toEqual(['You / Need', 'Go / Search', 'Find / Take', 'Return / Change']);
    expect(chapterActMap).toMatchObject({ You: 'You / Need', Change: 'Return / Change' });
  });

  it('script templates write in script style; an unnamed template has no chapters', () => {
    const [board] = build('feature-film').boards;
    expect(board.writingStyle).toBe('script');
    expect(board.slotChapterTags).toBeUndefined();
    expect(board.slotActTags?.[2]).toBe('Act One');
    expect(board.slotActTags?.[3]).toBe('Act Two');
  });

  it.each([
    ['novel-3act', 'Starts with 30 scenes · 3 acts · 70k–100k words is typical for this format'],
    ['blank', 'Starts with 1 scene · 1 act'],
    [
      'trilogy',
      'Starts with 3 tracks · 12 scenes, 3 acts each · 240k–360k words total is typical for this format',
    ],
  ])('the footer of %s', (id, text) => {
    expect(templateSummary(findTemplate(id)!.template)).toBe(text);
  });
});
