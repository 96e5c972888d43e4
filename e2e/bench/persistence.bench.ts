// Working storage with a long project in the real application: what persisting an edit of one
// beat's prose costs the main thread and how soon it is on disk (500,000 words), and whether a
// project of 1,000,000 words opens, takes an edit and saves without filling local storage.
// Prints figures; asserts nothing.
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { startVirtualDisplay } from '../harness/display';
import { launchApp, makeDirs } from '../harness/app';
import type { RunningApp } from '../harness/app';
import { LONG_PROJECT_ID, SCENES, longProject } from '../harness/longProject';

const EDITS = Number(process.env.QUILLORY_BENCH_EDITS ?? 50);

type HeartbeatWindow = Window & { __heartbeat: { longest: number; stop: () => void } };

async function until(what: string, done: () => boolean, limitMs = 60000): Promise<void> {
  const deadline = Date.now() + limitMs;
  while (!done()) {
    if (Date.now() > deadline) throw new Error(`${what} did not happen in time`);
    await new Promise((r) => setTimeout(r, 5));
  }
}

function percentile(values: number[], p: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

/** Opens the project at launch and waits until its working copy is stored. */
async function openLong(
  words: number,
): Promise<{ app: RunningApp; file: string; dataDir: string }> {
  const dirs = makeDirs();
  const file = join(dirs.root, 'The Long Crossing.qlry');
  writeFileSync(file, longProject(words));
  const app = await launchApp({ dirs, files: [file] });
  await app.page.waitForFunction(() => window.__quilloryPlanner?.state.open === true, null, {
    timeout: 60000,
  });
  const dataDir = await app.invoke<string>('path_app_local_data_dir');
  const mirror = join(dataDir, 'mrw-planners-v1.json');
  await until('Storing the opened project', () => {
    try {
      return readFileSync(mirror, 'utf8').includes(`"Scene ${SCENES}"`);
    } catch {
      return false;
    }
  });
  return { app, file, dataDir };
}

/**
 * Starts a heartbeat on the page: a message posted to itself over and over, whose longest gap
 * is the longest the main thread was held by anything else (the edit, its persisting, the host
 * call), at sub-millisecond resolution where long-task reports start at 50 ms.
 */
async function startHeartbeat(app: RunningApp): Promise<void> {
  await app.page.evaluate(() => {
    const w = window as unknown as HeartbeatWindow;
    const channel = new MessageChannel();
    let last = performance.now();
    let running = true;
    w.__heartbeat = {
      longest: 0,
      stop: () => {
        running = false;
      },
    };
    channel.port1.onmessage = () => {
      const now = performance.now();
      w.__heartbeat.longest = Math.max(w.__heartbeat.longest, now - last);
      last = now;
      if (running) channel.port2.postMessage(null);
    };
    channel.port2.postMessage(null);
  });
}

/** Main-thread time the page's persistence has taken so far. */
const persistenceTime = (app: RunningApp): Promise<number> =>
  app.page.evaluate(() => window.__quilloryPersistenceTime!());

/** Types into one beat of the shown board, as the writer's edit. */
function typeInto(app: RunningApp, slot: number, text: string): Promise<void> {
  return app.page.evaluate(
    ([slot, text]) => {
      window.__quilloryPlanner!.editBoard((state) => {
        const stackNotes = state.board.stackNotes!.slice();
        const stack = stackNotes[slot]!.slice();
        stack[1] = `${stack[1]} ${text}`;
        stackNotes[slot] = stack;
        return { ...state, board: { ...state.board, stackNotes } };
      });
    },
    [slot, text] as const,
  );
}

async function proseEdits(): Promise<void> {
  const { app, dataDir } = await openLong(500_000);
  const journal = join(dataDir, `mrw-prose-journal-v1-${LONG_PROJECT_ID}.json`);
  const journalHas = (text: string) => {
    try {
      return readFileSync(journal, 'utf8').includes(text);
    } catch {
      return false;
    }
  };
  // Let the load's own writes finish (the pack of the whole board) before timing edits.
  await new Promise((r) => setTimeout(r, 3000));
  const spent: number[] = [];
  const longest: number[] = [];
  let returned = 0;
  const onDisk: number[] = [];
  try {
    for (let edit = 0; edit < EDITS; edit += 1) {
      const marker = `Edit ${edit} of the crossing.`;
      const before = await persistenceTime(app);
      await startHeartbeat(app);
      const began = Date.now();
      await typeInto(app, (edit * 37) % SCENES, marker);
      await until('The edit reaching the disk', () => journalHas(marker));
      onDisk.push(Date.now() - began);
      await new Promise((r) => setTimeout(r, 50));
      spent.push((await persistenceTime(app)) - before);
      longest.push(
        await app.page.evaluate(() => {
          const beat = (window as unknown as HeartbeatWindow).__heartbeat;
          beat.stop();
          return beat.longest;
        }),
      );
      // A writer's pause between edits.
      await new Promise((r) => setTimeout(r, 150));
    }
    returned = await leaveAndReturn(app);
  } finally {
    await app.kill();
  }
  const at = (values: number[], p: number) => percentile(values, p).toFixed(1);
  console.log(`persisting an edit to one beat's prose, 500,000 words (${EDITS} edits):`);
  console.log(
    `  main-thread time of persisting it (all its work: an upper bound of its longest block): ` +
      `p95 ${at(spent, 95)} ms, median ${at(spent, 50)} ms (target: longest block p95 ≤ 8 ms)`,
  );
  console.log(
    `  longest main-thread block of the page meanwhile, drawing the edit included: ` +
      `p95 ${at(longest, 95)} ms, median ${at(longest, 50)} ms`,
  );
  console.log(
    `  the edit on disk after: p95 ${percentile(onDisk, 95)} ms, ` +
      `max ${Math.max(...onDisk)} ms (target ≤ 1000 ms)`,
  );
  console.log(`  leaving the planner and coming back: project shown again after ${returned} ms`);
}

/** Leaves the planner for the home page and comes back; how long until the project is shown. */
async function leaveAndReturn(app: RunningApp): Promise<number> {
  const go = (path: string) =>
    app.page.evaluate(
      (p) => window.dispatchEvent(new CustomEvent('host-navigate', { detail: p })),
      path,
    );
  await go('/');
  await app.page.locator('.planner-page').waitFor({ state: 'detached' });
  const began = Date.now();
  await go('/planner');
  await app.page.waitForFunction(() => window.__quilloryPlanner?.state.open === true, null, {
    timeout: 60000,
  });
  return Date.now() - began;
}

async function millionWords(): Promise<void> {
  const { app, file } = await openLong(1_000_000);
  try {
    await app.page.evaluate(() =>
      window.__quilloryPlanner!.editBoard((state) => ({
        ...state,
        board: { ...state.board, name: 'The Longer Crossing' },
      })),
    );
    const before = statSync(file).mtimeMs;
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-save')));
    await until('Save', () => statSync(file).mtimeMs !== before);
    const saved = readFileSync(file, 'utf8');
    const used = await app.page.evaluate(() => {
      let chars = 0;
      for (let i = 0; i < localStorage.length; i += 1) {
        const key = localStorage.key(i)!;
        chars += key.length + (localStorage.getItem(key)?.length ?? 0);
      }
      return chars;
    });
    const notices = await app.page.getByText('Storage is full.').count();
    console.log('a project of 1,000,000 words:');
    console.log(
      `  opened, edited and saved (${(saved.length / 1e6).toFixed(1)} MB written, ` +
        `name kept: ${saved.includes('The Longer Crossing') ? 'yes' : 'NO'}); ` +
        `local storage holds ${(used / 1e6).toFixed(2)} M characters; ` +
        `quota notice shown: ${notices > 0 ? 'YES' : 'no'}`,
    );
  } finally {
    await app.kill();
  }
}

async function main() {
  const display = await startVirtualDisplay();
  process.env.DISPLAY = display.display;
  try {
    await proseEdits();
    await millionWords();
  } finally {
    await display.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
