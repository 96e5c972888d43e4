import { describe, expect, it } from 'vitest';
import type { PlannerBoard } from '../../model';
import { beatFace, faceColour, sameFace, sceneFace } from './faces';

const board = {
  id: 'b',
  name: 'Faces',
  slotIds: [-1, null],
  titles: ['Arrival', ''],
  slotSynopses: ['<p>She steps off the <b>night</b> train.</p>', ''],
  sceneChars: [['Ada', '', 'Bram'], []],
  slotLocations: ['Platform 4', ''],
  statuses: ['progress', null],
  sceneColors: ['fill:#fde68a', ''],
  slotStacks: [[-1, -1], null],
  stackTitles: [['Beat one', 'Beat two'], null],
  stackChapterExclude: [[false, true], null],
} as unknown as PlannerBoard;

const lookup = () => undefined;

describe('card faces', () => {
  it('read a scene and its beats from the board', () => {
    const face = sceneFace(board, 0, lookup);
    expect(face).toMatchObject({
      title: 'Arrival',
      text: 'She steps off the night train.',
      status: 'In progress',
      characters: ['Ada', 'Bram'],
      location: 'Platform 4',
      colour: { accent: null, fill: '#fde68a' },
    });
    expect(beatFace(board, 0, 1, lookup)).toMatchObject({ title: 'Beat two', excluded: true });
    expect(faceColour('accent:#123456')).toEqual({ accent: '#123456', fill: null });
    expect(faceColour('#654321')).toEqual({ accent: '#654321', fill: null });
  });

  it.each([
    [{ lensColor: '#b45309', categoryName: 'Stakes Design' }, '#b45309'],
    // Most catalogue cards carry no colour of their own: their category decides.
    [{ lensColor: null, categoryName: 'Plot Mechanics' }, '#f97316'],
    [{ lensColor: 'tomato', categoryName: 'Irony' }, '#2563eb'],
    [{ lensColor: null, categoryName: 'Unknown' }, '#94a3b8'],
  ])('draw a card %j in %s, and an unknown card neutral', (colours, lens) => {
    const card = { id: 1, name: 'Card', techniqueNumber: '1', definition: '', ...colours };
    const withCards = { ...board, slotIds: [1, null], slotStacks: [[1], null] } as PlannerBoard;
    const found = () => card as never;
    expect(sceneFace(withCards, 0, found).lens).toBe(lens);
    expect(beatFace(withCards, 0, 0, found).lens).toBe(lens);
    expect(sceneFace(withCards, 0, lookup).lens).toBe('#94a3b8');
  });

  it('are the same only when everything they show is the same', () => {
    const face = beatFace(board, 0, 0, lookup);
    expect(sameFace(face, beatFace(board, 0, 0, lookup))).toBe(true);
    const changes: Array<Partial<typeof face>> = [
      { cardId: 7 },
      { name: 'Other' },
      { lens: '#000000' },
      { title: 'Beat one!' },
      { text: 'more' },
      { status: 'Done' },
      { location: 'Pier' },
      { characters: ['Ada'] },
      { characters: ['Bram'] },
      { colour: { accent: '#111111', fill: null } },
      { colour: { accent: null, fill: '#111111' } },
      { excluded: true },
    ];
    for (const change of changes) {
      expect(sameFace(face, { ...face, ...change }), JSON.stringify(change)).toBe(false);
    }
  });
});
