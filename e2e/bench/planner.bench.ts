// A long project in the real application: launch with the file → board shown and responding to
// input, and how long Save blocks the interface's main thread. Prints figures; asserts nothing.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { startVirtualDisplay } from '../harness/display';
import { launchApp, makeDirs } from '../harness/app';
import type { RunningApp } from '../harness/app';

const SCENES = 2000;
const CHAPTERS = 50;
const BEATS = 3;
const WORDS = 500_000;
const RUNS = Number(process.env.QUILLORY_BENCH_RUNS ?? 5);

const VOCABULARY = (
  'the ferry slowed beside the breakwater while she counted the lamps and rehearsed a ' +
  'confession nobody had asked for rope salt gull ledger brother island door stair window ' +
  'promise storm quiet harbour letter bell keeper glass lantern morning night'
).split(' ');

function prose(count: number, seed: number): string {
  const words: string[] = [];
  let state = seed + 1;
  for (let i = 0; i < count; i += 1) {
    state = (state * 1103515245 + 12345) & 0x7fffffff;
    words.push(VOCABULARY[state % VOCABULARY.length]);
  }
  return words.join(' ');
}

/** A one-board project of SCENES scene cards in CHAPTERS chapters, about WORDS words. */
function longProject(): string {
  const wordsEach = Math.round(WORDS / (SCENES * (1 + BEATS)));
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
        id: '6f1d2c3b-4a59-4e8f-9b7a-2c3d4e5f6a7b',
        name: 'The Long Crossing',
        slotIds,
        chapterTitles,
        titles,
        synopses,
        notes,
        slotChapterTags: tags,
        chapterOrder: Object.keys(chapterSlotOrder),
        chapterSlotOrder,
        slotStacks: stacks,
        stackTitles,
        stackNotes,
      },
    ],
    activeId: '6f1d2c3b-4a59-4e8f-9b7a-2c3d4e5f6a7b',
  });
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

/** Milliseconds from `spawnedAt` until the board shows its last scene and answers a frame. */
async function boardResponsive(app: RunningApp, spawnedAt: number): Promise<number> {
  await app.page.evaluate(() =>
    window.dispatchEvent(new CustomEvent('host-navigate', { detail: '/planner' })),
  );
  await app.page.getByText(`Scene ${SCENES}`, { exact: true }).waitFor({ timeout: 60000 });
  const shownAt = await app.page.evaluate(
    () =>
      new Promise<number>((resolve) =>
        requestAnimationFrame(() =>
          setTimeout(() => resolve(performance.timeOrigin + performance.now())),
        ),
      ),
  );
  return shownAt - spawnedAt;
}

/** The longest main-thread task while Save writes the project to its bound file. */
async function saveBlock(app: RunningApp): Promise<number> {
  return app.page.evaluate(async () => {
    const blocks: number[] = [];
    const observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) blocks.push(entry.duration);
    });
    observer.observe({ type: 'longtask', buffered: false });
    window.dispatchEvent(new CustomEvent('host-file-save'));
    // Save yields to the host for the write; wait for the interface to settle.
    await new Promise((r) => setTimeout(r, 1500));
    observer.disconnect();
    // No long task at all means no block of 50 ms or more.
    return blocks.length ? Math.max(...blocks) : 0;
  });
}

async function main() {
  const display = await startVirtualDisplay();
  process.env.DISPLAY = display.display;
  const responsive: number[] = [];
  const blocked: number[] = [];
  try {
    for (let run = 0; run < RUNS; run += 1) {
      const dirs = makeDirs();
      const file = join(dirs.root, 'The Long Crossing.qlry');
      writeFileSync(file, longProject());
      const spawnedAt = Date.now();
      const app = await launchApp({ dirs, files: [file] });
      responsive.push(await boardResponsive(app, spawnedAt));
      blocked.push(await saveBlock(app));
      await app.kill();
      console.log(
        `  run ${run + 1}: board responsive ${responsive[run].toFixed(0)} ms, ` +
          `longest main-thread block during Save ${blocked[run].toFixed(0)} ms`,
      );
    }
  } finally {
    await display.stop();
  }
  console.log(
    `planner with ${SCENES} scenes, ${CHAPTERS} chapters, ~${WORDS} words (median of ${RUNS}):`,
  );
  console.log(
    `  launch with the file → board responsive: ${median(responsive).toFixed(0)} ms (target ≤ 1200 ms)`,
  );
  console.log(
    `  Save, longest main-thread block:        ${median(blocked).toFixed(0)} ms (target ≤ 50 ms)`,
  );
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
