// A long project for timing the probe: 2,000 scenes over two boards with prose, beats, purposes,
// story questions and character entries, written from a small vocabulary.
import type { CharacterNoteEntry, MotivationEntry, PlannerBoard } from '../../../model';
import type { ProbeInput } from '../../logic';

export const SCENES = 2000;
export const BOARDS = 2;
export const BEATS = 3;
const TRACK_LENGTH = 40;
export const QUESTIONS = 300;

const VOCABULARY = (
  'the ferry slowed beside the breakwater while she counted the lamps and rehearsed a ' +
  'confession nobody had asked for rope salt gull ledger brother island door stair window ' +
  'promise storm quiet harbour letter bell keeper glass lantern morning night'
).split(' ');
export const CAST = ['Mara', 'Ansel', 'Wren', 'Tobiah', 'Ilse', 'Corran'];

function prose(count: number, seed: number): string {
  const words: string[] = [];
  let state = seed + 1;
  for (let i = 0; i < count; i += 1) {
    state = (state * 1103515245 + 12345) & 0x7fffffff;
    words.push(VOCABULARY[state % VOCABULARY.length]);
  }
  return words.join(' ');
}

function board(index: number, scenes: number): PlannerBoard {
  const slots = Array.from({ length: scenes }, (_, slot) => slot);
  const seed = (slot: number) => index * 100_000 + slot;
  return {
    id: `board-${index}`,
    name: `Draft ${index + 1}`,
    slotIds: slots.map(() => -1),
    chapterTitles: slots.map((slot) =>
      slot % TRACK_LENGTH === 0 ? `Track ${slot / TRACK_LENGTH + 1}` : null,
    ),
    titles: slots.map((slot) => `Scene ${slot + 1}: ${prose(3, seed(slot))}`),
    notes: slots.map(
      (slot) => `<p>${prose(120, seed(slot))}</p><p>${prose(60, seed(slot) + 7)}</p>`,
    ),
    slotSynopses: slots.map((slot) => prose(14, seed(slot) + 3)),
    sceneChars: slots.map((slot) => [CAST[slot % 6], CAST[(slot + 2) % 6]]),
    slotLocations: slots.map((slot) => (slot % 3 === 0 ? 'The lighthouse' : 'Harbour office')),
    slotPovChars: slots.map((slot) => CAST[slot % 6]),
    slotStacks: slots.map(() => [-1, -1, -1]),
    stackTitles: slots.map(() => ['Arrival', 'Turn', 'Exit']),
    stackNotes: slots.map((slot) =>
      Array.from({ length: BEATS }, (_, beat) => prose(40, seed(slot) * 10 + beat)),
    ),
    scenePurposes: slots.map((slot) => ({
      goal: prose(8, seed(slot) + 11),
      conflict: prose(8, seed(slot) + 12),
      outcome: prose(8, seed(slot) + 13),
    })),
  } as PlannerBoard;
}

export function longProject(): ProbeInput {
  const entries = <T>(make: (i: number) => T) =>
    Object.fromEntries(
      CAST.map((name, n) => [name, Array.from({ length: 40 }, (_, i) => make(n * 40 + i))]),
    );
  return {
    boards: Array.from({ length: BOARDS }, (_, i) => board(i, SCENES / BOARDS)),
    storyQuestions: Array.from({ length: QUESTIONS }, (_, i) => ({
      id: `sq-${i}`,
      text: `Will ${CAST[i % 6]} ${prose(6, i)}?`,
      type: 'central',
      status: 'open',
      raisedAt: (i * 7) % (SCENES / BOARDS),
      answeredAt: null,
      stages: [(i * 3) % (SCENES / BOARDS)],
      stackIdx: null,
      notes: '',
    })),
    charProfiles: entries<MotivationEntry>((i) => ({
      id: `m${i}`,
      type: 'want',
      text: prose(30, i),
    })),
    charFacts: entries<CharacterNoteEntry>((i) => ({
      id: `f${i}`,
      category: 'events',
      text: prose(30, i + 1),
    })),
    charBackstory: entries<CharacterNoteEntry>((i) => ({
      id: `b${i}`,
      category: 'childhood',
      text: prose(60, i + 2),
    })),
  };
}
