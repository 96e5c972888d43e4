// Timing of the model on a long project: read and show, build and write, and one slot move.
// Run: npx vite-node ui/planner/model/bench/model.bench.ts
import { performance } from 'node:perf_hooks';
import type { PlannerBoard } from '../boardTypes';
import { buildDocument, serialiseDocument } from '../buildDocument';
import type { FetchLike } from '../cardCache';
import { CardCache } from '../cardCache';
import { loadBoardForDisplay } from '../display';
import type { PlannerProject } from '../projectTypes';
import { readDocument } from '../readDocument';
import { moveSlot } from '../slotOps';

const SLOTS = 2000;
const BEATS = 4;
const WORDS = 500_000;
const RUNS = 15;

const VOCABULARY = (
  'the tide turned against the harbour wall while she counted lanterns and waited for ' +
  'a letter that never came across water salt rope iron bell night morning keeper ' +
  'storm quiet door stair window ledger voice promise brother island lamp glass'
).split(' ');

/** Prose of `count` words, varied enough that no two passages are alike. */
function prose(count: number, seed: number): string {
  const words: string[] = [];
  let state = seed;
  for (let i = 0; i < count; i += 1) {
    state = (state * 1103515245 + 12345) & 0x7fffffff;
    words.push(VOCABULARY[state % VOCABULARY.length]);
  }
  return words.join(' ');
}

function generateProject(): PlannerProject {
  const proseFields = SLOTS * (1 + BEATS);
  const wordsEach = Math.round(WORDS / proseFields);
  const slotIds: number[] = [];
  const chapterTitles: (string | null)[] = [];
  const stacks: number[][] = [];
  const titles: string[] = [];
  const notes: string[] = [];
  const stackTitles: string[][] = [];
  const stackNotes: string[][] = [];
  const chapterTags: string[] = [];
  for (let slot = 0; slot < SLOTS; slot += 1) {
    slotIds.push(slot % 7 === 0 ? -1 : 1 + (slot % 300));
    chapterTitles.push(slot % 100 === 0 ? `Track ${slot / 100 + 1}` : null);
    stacks.push([-7, -9, 1 + ((slot * 3) % 300), -3]);
    titles.push(`Scene ${slot + 1}`);
    notes.push(prose(wordsEach, slot));
    stackTitles.push(['Arrival', 'Turn', 'Reversal', 'Exit']);
    stackNotes.push([0, 1, 2, 3].map((beat) => prose(wordsEach, slot * 10 + beat)));
    chapterTags.push(`Chapter ${Math.floor(slot / 20) + 1}`);
  }
  const chapterSlotOrder: Record<string, number[]> = {};
  chapterTags.forEach((tag, slot) => (chapterSlotOrder[tag] ??= []).push(slot));
  const board: PlannerBoard = {
    id: '0b6e3c1a-8d2f-4a57-9e4b-1c2d3e4f5a6b',
    name: 'Long project',
    slotIds,
    actMarkers: [667, 1333],
    chapterSlotOrder,
    chapterBeatOrder: { 'Chapter 1': [{ slotIdx: 3, stackIdx: 1 }] },
    chapterOrder: Object.keys(chapterSlotOrder),
    notes,
    titles,
    chapterTitles,
    slotChapterTags: chapterTags,
    slotStacks: stacks,
    stackTitles,
    stackNotes,
  };
  const empty = JSON.parse(
    serialiseDocument(
      buildDocument({
        boards: [board],
        shownBoard: board,
        records: emptyRecords(),
        now: new Date(),
      }),
    ),
  ) as PlannerProject;
  const slot = (i: number): number => (i * 37) % SLOTS;
  empty.storyQuestions = Array.from({ length: 300 }, (_, i) => ({
    id: `sq-${i}`,
    text: `Question ${i}`,
    type: 'central',
    status: 'open',
    raisedAt: slot(i),
    answeredAt: slot(i + 5),
    stages: [slot(i + 1), slot(i + 2)],
    stackIdx: i % 3 === 0 ? 1 : null,
    notes: '',
  }));
  empty.plantPayoffs = Array.from({ length: 300 }, (_, i) => ({
    id: `pp-${i}`,
    name: `Plant ${i}`,
    type: 'object',
    status: 'open',
    plantedAt: slot(i + 3),
    payoffAt: slot(i + 9),
    appearances: [slot(i + 4)],
    stackIdx: null,
    notes: '',
  }));
  empty.knowledgeItems = Array.from({ length: 300 }, (_, i) => ({
    id: `kn-${i}`,
    name: `Fact ${i}`,
    type: 'reveal',
    status: 'open',
    raisedAt: slot(i + 7),
    resolvedAt: null,
    stages: [slot(i + 8)],
    stackIdx: null,
    notes: '',
  }));
  empty.charFacts = Object.fromEntries(
    Array.from({ length: 40 }, (_, c) => [
      `Character ${c}`,
      Array.from({ length: 10 }, (_, i) => ({
        id: `f${c}-${i}`,
        category: 'events',
        text: 'Seen at the quay',
        sceneRefs: [slot(c * 10 + i)],
      })),
    ]),
  );
  return empty;
}

function emptyRecords(): PlannerProject {
  const result = readDocument('{"version":1}');
  if (!result.ok) throw new Error('empty document refused');
  return result.project;
}

/** A service that answers at once with a record for every id asked for. */
const instantService: FetchLike = async (path, init) => {
  const ids = path.startsWith('/api/techniques/batch?ids=')
    ? path.slice('/api/techniques/batch?ids='.length).split(',').map(Number)
    : ((JSON.parse(init.body ?? '{"ids":[]}') as { ids: number[] }).ids ?? []);
  const data = ids.map((id) => ({
    id,
    name: `Technique ${id}`,
    title: `Card ${id}`,
    techniqueNumber: String(id),
    powerSuspense: 3,
  }));
  return { ok: true, json: async () => ({ data }) };
};

async function median(label: string, target: number, run: () => unknown): Promise<void> {
  const times: number[] = [];
  for (let i = 0; i < RUNS + 3; i += 1) {
    const start = performance.now();
    await run();
    if (i >= 3) times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  const middle = times[Math.floor(times.length / 2)];
  const verdict = middle <= target ? 'ok' : 'OVER TARGET';
  console.log(
    `${label.padEnd(32)} median ${middle.toFixed(2).padStart(8)} ms  (target ≤ ${target} ms, ${verdict})`,
  );
}

const project = generateProject();
const text = serialiseDocument(project);
console.log(
  `Project: ${SLOTS} slots × ${BEATS} beats, ~${WORDS.toLocaleString('en-GB')} words, ${(text.length / 1e6).toFixed(1)} MB of JSON; ${RUNS} runs each`,
);

await median('readDocument + loadBoardForDisplay', 300, async () => {
  const result = readDocument(text);
  if (!result.ok) throw new Error(result.message);
  await loadBoardForDisplay(result.activeBoard, new CardCache(instantService));
});

const read = readDocument(text);
if (!read.ok) throw new Error(read.message);
const shown = (await loadBoardForDisplay(read.activeBoard, new CardCache(instantService))).board;

await median('buildDocument + serialise', 150, () =>
  serialiseDocument(
    buildDocument({
      boards: read.project.planners,
      shownBoard: shown,
      records: read.project,
      now: new Date(),
    }),
  ),
);

const state = { board: shown, records: read.project };
let flip = false;
await median('one slot move with remapping', 5, () => {
  flip = !flip;
  return flip ? moveSlot(state, 10, SLOTS - 10) : moveSlot(state, SLOTS - 10, 10);
});
