// Timing of one drop on a long board: the resolver with its model operations, the empty-cell rule
// and the undo step, for each kind of drop a writer makes most.
// Run: npx vite-node ui/planner/board/logic/bench/drop.bench.ts
import { performance } from 'node:perf_hooks';
import type { PlannerBoard, SlotReferenceRecords } from '../../../model';
import { captureMoves, emptyRecords, historyStep, padForDisplay } from '../../../model';
import type { DragSource, DropTarget } from '../drop';
import { resolveDrop } from '../drop';
import type { StackModeState } from '../state';
import { afterDrag, emptyView } from '../state';

const STACKS = 1000;
const BEATS = 4;
const TRACK_LENGTH = 100;
const RUNS = 41;

function longBoard(): PlannerBoard {
  const board: PlannerBoard = {
    id: 'bench-board',
    name: 'Long project',
    slotIds: [],
    titles: [],
    notes: [],
    chapterTitles: [],
    slotChapterTags: [],
    slotStacks: [],
    stackTitles: [],
    stackNotes: [],
    chapterSlotOrder: {},
    chapterBeatOrder: {},
  };
  for (let slot = 0; slot < STACKS; slot += 1) {
    const chapter = `Chapter ${Math.floor(slot / 10) + 1}`;
    board.slotIds.push(slot % 9 === 8 ? null : 1 + (slot % 300));
    board.titles!.push(`Scene ${slot + 1}`);
    board.notes!.push(`The keeper's log for the ${slot + 1}th night: wind, tide and lamp.`);
    board.chapterTitles!.push(
      slot % TRACK_LENGTH === 0 ? `Track ${slot / TRACK_LENGTH + 1}` : null,
    );
    board.slotChapterTags!.push(chapter);
    board.slotStacks!.push([-7, -9, 1 + ((slot * 7) % 300), -3]);
    board.stackTitles!.push(['Arrival', 'Turn', 'Reversal', 'Exit']);
    board.stackNotes!.push(['Rope', 'Bell', 'Lamp', 'Door']);
    (board.chapterSlotOrder![chapter] ??= []).push(slot);
    (board.chapterBeatOrder![chapter] ??= []).push({ slotIdx: slot, stackIdx: 1 });
  }
  return padForDisplay(board);
}

function records(): SlotReferenceRecords {
  const tracker = (i: number) => ({
    id: `r${i}`,
    type: 'central',
    status: 'open',
    notes: '',
    stackIdx: null,
  });
  return {
    storyQuestions: Array.from({ length: 400 }, (_, i) => ({
      ...tracker(i),
      text: `Question ${i}`,
      raisedAt: (i * 7) % STACKS,
      answeredAt: (i * 13) % STACKS,
      stages: [(i * 3) % STACKS, (i * 5) % STACKS],
    })),
    plantPayoffs: Array.from({ length: 200 }, (_, i) => ({
      ...tracker(i),
      name: `Plant ${i}`,
      plantedAt: (i * 11) % STACKS,
      payoffAt: null,
      appearances: [(i * 17) % STACKS],
    })),
    knowledgeItems: [],
    charProfiles: {
      Mara: Array.from({ length: 100 }, (_, i) => ({
        id: `m${i}`,
        type: 'want',
        text: 'Keep the lamp lit',
        sceneRefs: [(i * 9) % STACKS],
      })),
    },
    charFacts: {},
    charBackstory: {},
    locationProfiles: {},
  };
}

const card = {
  id: 42,
  name: 'Ticking Clock',
  techniqueNumber: '42',
  categoryName: 'Tension',
  lensColor: '#f43f5e',
  pacingDelta: 'Acceleration' as const,
  cognitiveLoad: null,
  powerSuspense: 4,
  definition: '',
};

const DROPS: [string, DragSource, DropTarget][] = [
  ['scene onto scene (merge)', { kind: 'slot', slot: 900 }, { kind: 'slot', slot: 100 }],
  ['scene moved across tracks', { kind: 'slot', slot: 1 }, { kind: 'gap', before: 950 }],
  ['scene swapped with an empty cell', { kind: 'slot', slot: 3 }, { kind: 'slot', slot: 980 }],
  [
    'beat into another stack',
    { kind: 'stack', slot: 10, beat: 2 },
    { kind: 'beat', slot: 700, beat: 1, side: 'after' },
  ],
  ['beat to a new scene', { kind: 'stack', slot: 10, beat: 0 }, { kind: 'gap', before: 500 }],
  ['drawer card into a gap', { kind: 'fav', card }, { kind: 'gap', before: 250 }],
];

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const start: StackModeState = afterDrag({
  board: longBoard(),
  records: records(),
  view: emptyView(0),
});
console.log(`Board: ${start.board.slotIds.length} slots × ${BEATS} beats, ${RUNS} runs per drop`);
for (const [name, source, target] of DROPS) {
  const times: number[] = [];
  for (let run = 0; run < RUNS; run += 1) {
    const began = performance.now();
    const { result: state, moves } = captureMoves(() => resolveDrop(start, source, target).state);
    const project = { ...emptyRecords(), ...start.records };
    historyStep({ ...start, records: project }, { ...state, records: project }, moves);
    times.push(performance.now() - began);
    if (state === start) throw new Error(`${name}: the drop changed nothing`);
  }
  console.log(
    `${name.padEnd(34)} median ${median(times).toFixed(2)} ms   max ${Math.max(...times).toFixed(2)} ms`,
  );
}
