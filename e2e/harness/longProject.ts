// A long one-board project for the benchmarks: scene cards in chapters, each with a three-beat
// stack, prose of seeded words in every scene and beat (the same project run after run).
import { seededProse } from './prose';

export const LONG_PROJECT_ID = '6f1d2c3b-4a59-4e8f-9b7a-2c3d4e5f6a7b';
export const SCENES = 2000;
export const CHAPTERS = 50;
export const BEATS = 3;

const VOCABULARY = (
  'the ferry slowed beside the breakwater while she counted the lamps and rehearsed a ' +
  'confession nobody had asked for rope salt gull ledger brother island door stair window ' +
  'promise storm quiet harbour letter bell keeper glass lantern morning night'
).split(' ');

export const prose = (count: number, seed: number): string => seededProse(VOCABULARY, count, seed);

/** The project's document text: SCENES scene cards in CHAPTERS chapters, about `words` words. */
export function longProject(words: number): string {
  const wordsEach = Math.round(words / (SCENES * (1 + BEATS)));
  const perChapter = SCENES / CHAPTERS;
  const slotIds: (number | null)[] = [];
  const chapterTitles: (string | null)[] = [];
  const titles: string[] = [];
  const synopses: string[] = [];
  const notes: string[] = [];
  const tags: string[] = [];
  const stacks: number[][] = [];
  const stackTitles: string[][] = [];
  const stackNotes: string[][] = [];
  for (let slot = 0; slot < SCENES; slot += 1) {
    slotIds.push(-1);
    chapterTitles.push(slot === 0 ? 'Track 1' : null);
    titles.push(`Scene ${slot + 1}`);
    synopses.push(prose(12, slot * 7));
    notes.push(prose(wordsEach, slot));
    tags.push(`Chapter ${Math.floor(slot / perChapter) + 1}`);
    stacks.push([-1, -1, -1]);
    stackTitles.push(['Arrival', 'Turn', 'Exit']);
    stackNotes.push([0, 1, 2].map((beat) => prose(wordsEach, slot * 10 + beat)));
  }
  const chapterSlotOrder: Record<string, number[]> = {};
  tags.forEach((tag, slot) => (chapterSlotOrder[tag] ??= []).push(slot));
  return JSON.stringify({
    version: 1,
    savedAt: new Date().toISOString(),
    planners: [
      {
        id: LONG_PROJECT_ID,
        name: 'The Long Crossing',
        slotIds,
        chapterTitles,
        titles,
        slotSynopses: synopses,
        notes,
        slotChapterTags: tags,
        chapterOrder: Object.keys(chapterSlotOrder),
        chapterSlotOrder,
        slotStacks: stacks,
        stackTitles,
        stackNotes,
      },
    ],
    activeId: LONG_PROJECT_ID,
  });
}
