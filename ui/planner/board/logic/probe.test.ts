// Probe search: which fields match, in what order results come, and the snippets and counts shown.
import { describe, expect, it } from 'vitest';
import type { PlannerBoard } from '../../model';
import type { ProbeInput } from './probe';
import { characterSnippet, probeSearch, sceneSnippet } from './probe';
import { boardOf, question } from './testBoards';

const PROSE =
  '<p>The keeper climbs the stair every evening and trims the <b>lamp</b> wick before the ferry ' +
  'comes in at dusk.</p><p>The gulls settle on the rail.</p>';

function input(): ProbeInput {
  const first: PlannerBoard = boardOf(
    [
      { id: 1, track: 'Track 1', title: 'Arrival', notes: PROSE },
      { id: 2, title: 'Lamp oil', notes: 'Lamp oil runs low.' },
      { id: 3 },
      { id: 4, title: 'Harbour' },
    ],
    'b1',
  );
  first.sceneChars = [null, null, null, ['Mara', 'Lampwright Jones']];
  const second = boardOf(
    [
      {
        id: 5,
        track: 'Track 1',
        title: 'Night watch',
        beats: [201, 202],
        beatTitles: ['Bell', 'Lamp'],
      },
    ],
    'b2',
  );
  second.name = 'Thread 2';
  return {
    boards: [first, second],
    storyQuestions: [
      question('sq-1', { text: 'Who put out the lamp?', raisedAt: 2, plannerIds: ['b1'] }),
    ],
    charProfiles: { Mara: [{ id: 'm1', type: 'want', text: 'Keep the lamp lit through winter' }] },
    charFacts: { Mara: [{ id: 'f1', category: 'events', text: 'Broke the lamp glass in 1919' }] },
    charBackstory: {
      Ann: [
        {
          id: 'b1',
          category: 'childhood',
          text: `${'Grew up inland. '.repeat(8)}Never saw a lamp lit at sea until twelve. ${'She kept quiet. '.repeat(8)}`,
        },
      ],
    },
  };
}

describe('probe search', () => {
  const results = probeSearch(input(), '  LAMP ');

  it('lists matching slots of every board, title matches first within a board, then by slot', () => {
    expect(results.scenes.map((r) => [r.boardName, r.slot, r.title, r.fields])).toEqual([
      ['Board', 1, 'Lamp oil', ['title', 'notes']],
      ['Board', 0, 'Arrival', ['notes']],
      ['Board', 2, '(untitled)', ['question']],
      ['Board', 3, 'Harbour', ['characters']],
      ['Thread 2', 0, 'Night watch', ['stack']],
    ]);
    expect(results.scenes[4]).toMatchObject({ boardId: 'b2', label: '01', trackTitle: 'Track 1' });
  });

  it('cuts a snippet from the first matched field around the match, ignoring markup', () => {
    expect(results.scenes[1].snippet).toBe(
      '…ening and trims the lamp wick before the ferry comes in at dusk.…',
    );
    expect(results.scenes[0].snippet).toBe('Lamp oil');
    expect(sceneSnippet('a'.repeat(70), 'lamp')).toBe(`${'a'.repeat(60)}…`);
  });

  it('finds character entries, ordered by name and kind, with snippets of at most 180 characters', () => {
    expect(results.characters.map((r) => [r.name, r.kind, r.entryId])).toEqual([
      ['Ann', 'backstory', 'b1'],
      ['Mara', 'motivation', 'm1'],
      ['Mara', 'fact', 'f1'],
    ]);
    const long = results.characters[0].snippet;
    expect(long.length).toBeLessThanOrEqual(180);
    expect(long).toContain('lamp');
    expect(long.startsWith('…') && long.endsWith('…')).toBe(true);
    expect(characterSnippet('short', 'x')).toBe('short');
  });

  it.each([
    ['  LAMP ', '5 scenes · 3 character entries'],
    ['harbour', '1 scene'],
    ['winter', '1 character entry'],
    ['zebra', 'No results for "zebra"'],
    ['   ', null],
  ])('sums up %j as %j', (query, summary) => {
    expect(probeSearch(input(), query).summary).toBe(summary);
  });
});
