// A long project in the real application: launch with the file → board shown and responding to
// input, and how long Save blocks the interface's main thread. Prints figures; asserts nothing.
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { startVirtualDisplay } from '../harness/display';
import { launchApp, makeDirs } from '../harness/app';
import { CHAPTERS, SCENES, longProject } from '../harness/longProject';
import type { RunningApp } from '../harness/app';

const WORDS = 500_000;
const RUNS = Number(process.env.QUILLORY_BENCH_RUNS ?? 5);

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

/** Steps of opening the file, marked by the planner (see OPEN_MARKS in its file commands). */
const STEPS = [
  ['file read', 'planner-open:file-read'],
  ['document read', 'planner-open:document-read'],
  ['board shown', 'planner-open:board-shown'],
] as const;
const ANSWERED_MARK = 'planner-open:board-answered';

interface Launch {
  /** From spawning the application to the board shown and answering a frame. */
  responsive: number;
  /** Page time (ms since the page began loading) of each step, and of the answered frame. */
  steps: number[];
  /** Page time of the answered frame. */
  answeredAt: number;
}

type LongTaskWindow = Window & { __longTasks: Array<{ start: number; duration: number }> };

/** Records the page's long tasks (50 ms or more) from now on, with their start times. */
async function recordLongTasks(app: RunningApp): Promise<void> {
  await app.page.evaluate(() => {
    const w = window as unknown as LongTaskWindow;
    w.__longTasks = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        w.__longTasks.push({ start: entry.startTime, duration: entry.duration });
      }
    }).observe({ type: 'longtask', buffered: false });
  });
}

/** The longest recorded task that started at or after page time `from`; 0 when there is none. */
function longestTaskSince(app: RunningApp, from: number): Promise<number> {
  return app.page.evaluate((from) => {
    const tasks = (window as unknown as LongTaskWindow).__longTasks;
    return Math.max(0, ...tasks.filter((t) => t.start >= from).map((t) => t.duration));
  }, from);
}

async function boardResponsive(app: RunningApp, spawnedAt: number): Promise<Launch> {
  // Launched with a file, the application shows the planner by itself and marks when the board
  // has been put in place and when the next frame was drawn. Times are read from those marks, so
  // the harness's own start (attaching the DevTools client) adds nothing to them.
  const answered = await app.page.waitForFunction(
    (names) => {
      const at = (name: string) => performance.getEntriesByName(name)[0]?.startTime;
      const done = at(names[names.length - 1]);
      if (done === undefined) return null;
      return { origin: performance.timeOrigin, marks: names.map((name) => at(name) ?? NaN) };
    },
    [...STEPS.map(([, name]) => name), ANSWERED_MARK],
    { timeout: 60000, polling: 50 },
  );
  const { origin, marks } = (await answered.jsonValue()) as { origin: number; marks: number[] };
  const answeredAt = marks[marks.length - 1];
  return { responsive: origin + answeredAt - spawnedAt, steps: marks, answeredAt };
}

async function until(what: string, done: () => boolean): Promise<void> {
  const deadline = Date.now() + 60000;
  while (!done()) {
    if (Date.now() > deadline) throw new Error(`${what} did not happen within a minute`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

/**
 * Waits until the opened project is in working storage (its registry mirrored to the local data
 * directory, written once the page is idle after the load); the longest task meanwhile.
 */
async function storedAfterLoad(app: RunningApp, answeredAt: number): Promise<number> {
  const mirror = join(await app.invoke<string>('path_app_local_data_dir'), 'mrw-planners-v1.json');
  await until('Storing the opened project', () => {
    try {
      return readFileSync(mirror, 'utf8').includes(`"Scene ${SCENES}"`);
    } catch {
      return false;
    }
  });
  return longestTaskSince(app, answeredAt);
}

/** The longest main-thread task from Save until the project's file has been replaced. */
async function saveBlock(app: RunningApp, file: string): Promise<number> {
  const before = statSync(file);
  // Save starts inside the task that raises the menu event, which began before any time taken
  // within it: count from a moment before.
  const savedAt = await app.page.evaluate(() => performance.now());
  await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-save')));
  await until('Save', () => {
    const now = statSync(file);
    return now.mtimeMs !== before.mtimeMs || now.size !== before.size;
  });
  // Let the page finish what the save set off (the saved state, a repaint).
  await app.page.evaluate(() => new Promise((r) => setTimeout(r, 300)));
  return longestTaskSince(app, savedAt);
}

async function main() {
  const display = await startVirtualDisplay();
  process.env.DISPLAY = display.display;
  const responsive: number[] = [];
  const steps: number[][] = [];
  const storing: number[] = [];
  const blocked: number[] = [];
  try {
    for (let run = 0; run < RUNS; run += 1) {
      const dirs = makeDirs();
      const file = join(dirs.root, 'The Long Crossing.qlry');
      writeFileSync(file, longProject(WORDS));
      const spawnedAt = Date.now();
      const app = await launchApp({ dirs, files: [file] });
      await recordLongTasks(app);
      const launch = await boardResponsive(app, spawnedAt);
      responsive.push(launch.responsive);
      steps.push(launch.steps);
      storing.push(await storedAfterLoad(app, launch.answeredAt));
      blocked.push(await saveBlock(app, file));
      const saved = readFileSync(file, 'utf8');
      if (!saved.startsWith('{\n  "version": 1,') || !saved.includes(`"Scene ${SCENES}"`)) {
        throw new Error('Save did not write the project to its file');
      }
      await app.kill();
      console.log(
        `  run ${run + 1}: board responsive ${responsive[run].toFixed(0)} ms, ` +
          `longest main-thread block during Save ${blocked[run].toFixed(0)} ms, ` +
          `while storing the opened project ${storing[run].toFixed(0)} ms`,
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
  console.log(
    `  longest block storing the opened project after the board is shown: ${median(storing).toFixed(0)} ms`,
  );
  const labels = [...STEPS.map(([label]) => label), 'board answers a frame'];
  console.log('  since the page began loading (median ms):');
  labels.forEach((label, i) => {
    const at = median(steps.map((run) => run[i]));
    console.log(`    ${label.padEnd(22)} ${Number.isNaN(at) ? '—' : at.toFixed(0).padStart(6)}`);
  });
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
