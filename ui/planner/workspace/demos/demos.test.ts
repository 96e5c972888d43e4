// The built-in demos: the index agrees with the files it loads, and every demo converts into
// boards whose arrays line up and records in the document's shapes.
import { describe, expect, it } from 'vitest';
import { ORPHAN_TRACK_TITLE, trackGroups } from '../../model';
import { DEMOS, demoIndexOfBoard } from './demoIndex';
import { demoProject } from './demoProject';

describe.each(DEMOS.map((demo, index) => [demo.title, index] as const))('demo %s', (_, index) => {
  const entry = DEMOS[index];

  it('matches its index entry and converts completely', async () => {
    const data = (await entry.load()) as Record<string, unknown>;
    expect(data).toMatchObject({ title: entry.title, medium: entry.medium, author: entry.author });

    const project = demoProject(data);
    expect(project).not.toBeNull();
    const { boards, records } = project!;
    expect(boards.map((b) => b.id)).toEqual(entry.boardIds);
    expect(boards.every((b) => b.id.startsWith('demo-'))).toBe(true);
    const scenes = boards.reduce((n, b) => n + b.slotIds.filter((id) => id !== null).length, 0);
    expect([boards.length, scenes]).toEqual([entry.boards, entry.scenes]);
    expect(demoIndexOfBoard(entry.boardIds[0])).toBe(index);

    for (const board of boards) {
      const n = board.slotIds.length;
      for (const field of [
        'notes',
        'titles',
        'slotModes',
        'slotStacks',
        'stackNotes',
        'sceneColors',
      ] as const) {
        expect(board[field], `${board.id} ${field}`).toHaveLength(n);
      }
      expect(board.slotModes?.every((mode) => mode === 'writing' || mode === 'research')).toBe(
        true,
      );
      expect(Array.isArray(board.actZones)).toBe(true);
      // The orphan lane's empty cells carry no guidance: a card dropped there would take it
      // as its prose, and the lane's helper text is the page's, never the story's.
      const orphans = trackGroups(board).find((group) => group.title === ORPHAN_TRACK_TITLE);
      for (let slot = orphans?.start ?? n; slot < n; slot += 1) {
        if (board.slotIds[slot] === null) expect(board.beatDescs?.[slot] ?? null).toBeNull();
      }
    }
    for (const entries of [
      ...Object.values(records.charFacts),
      ...Object.values(records.charBackstory),
    ]) {
      for (const item of entries) {
        expect(typeof item.category).toBe('string');
        expect(item).not.toHaveProperty('cat');
      }
    }
    for (const profile of Object.values(records.locationProfiles)) {
      expect(Object.keys(profile).sort()).toEqual(['entries', 'notes', 'photo']);
    }
  });
});

describe('demo conversion', () => {
  it('turns `cat` into `category` and fills missing arrays', () => {
    const project = demoProject({
      planners: [{ id: 'demo-t', name: 'T', slotIds: [-1, null] }],
      charFacts: { Ann: [{ id: 'f1', cat: 'Habit', text: 'Hums' }] },
      locationProfiles: { Mill: { notes: 'Loud', extra: 1 } },
      cmmState: { groups: [], links: [], focusItems: ['x'] },
    });
    expect(project?.records.charFacts.Ann[0]).toEqual({
      id: 'f1',
      category: 'Habit',
      text: 'Hums',
    });
    expect(project?.records.locationProfiles.Mill).toEqual({
      notes: 'Loud',
      photo: null,
      entries: [],
    });
    expect(project?.records.cmmState).toEqual({ groups: [], links: [] });
    const [board] = project!.boards;
    expect(board.slotModes).toEqual(['writing', 'writing']);
    expect(board.stackNotes).toEqual([null, null]);
    expect(board).toMatchObject({
      chapterOrder: [],
      chapterSlotOrder: {},
      chapterColorMap: {},
      actZoneBoundaries: [],
    });
    expect(board.actZones).toEqual(['Act 1', 'Act 2', 'Act 3']);
    expect(demoProject({ title: 'x' })).toBeNull();
  });
});
