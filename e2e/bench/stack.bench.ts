// Stack Mode on a board of 1,000 stacks with 4 beats each, in the real application: how long a
// drop takes until the next frame is painted (resolver, model operation, autosave and render),
// how long a full re-render takes (the card view switched), and frame times while a real mouse
// drag crosses the board. Prints figures; asserts nothing.
//
// QUILLORY_PROFILE=file writes a CPU profile of five drops; QUILLORY_TRACE=file a timeline trace
// of three (main thread, raster and the host), for finding where a drop's time goes.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { startVirtualDisplay } from '../harness/display';
import { launchApp, makeDirs } from '../harness/app';
import type { RunningApp } from '../harness/app';

const STACKS = 1000;
const BEATS = 4;
const TRACKS = 10;
const DROPS = 21;
const PAUSE_MS = 400;

function boardProject(): string {
  const perTrack = STACKS / TRACKS;
  const slotIds: (number | null)[] = [];
  const chapterTitles: (string | null)[] = [];
  const titles: string[] = [];
  const synopses: string[] = [];
  const stacks: number[][] = [];
  const stackTitles: string[][] = [];
  const stackNotes: string[][] = [];
  for (let slot = 0; slot < STACKS; slot += 1) {
    // Every tenth cell of a track is left empty, so drops have somewhere to land.
    const empty = slot % perTrack === perTrack - 1;
    slotIds.push(empty ? null : -1);
    chapterTitles.push(slot % perTrack === 0 ? `Track ${slot / perTrack + 1}` : null);
    titles.push(empty ? '' : `Stack ${slot + 1}`);
    synopses.push(empty ? '' : `What happens in stack ${slot + 1}, and why it matters next.`);
    stacks.push(empty ? [] : Array.from({ length: BEATS }, () => -1));
    stackTitles.push(empty ? [] : Array.from({ length: BEATS }, (_, b) => `Beat ${b + 1}`));
    stackNotes.push(empty ? [] : Array.from({ length: BEATS }, (_, b) => `Beat ${b + 1} text.`));
  }
  const id = '3c1b9e0a-7d4f-4a1e-8b6c-5f2e9d8c7b6a';
  return JSON.stringify({
    version: 1,
    savedAt: new Date().toISOString(),
    planners: [
      {
        id,
        name: 'A Thousand Stacks',
        slotIds,
        chapterTitles,
        titles,
        slotSynopses: synopses,
        slotStacks: stacks.map((s) => (s.length ? s : null)),
        stackTitles: stackTitles.map((s) => (s.length ? s : null)),
        stackNotes: stackNotes.map((s) => (s.length ? s : null)),
      },
    ],
    activeId: id,
  });
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

function percentile(values: number[], p: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

/**
 * A drop of the first track's first scene card onto its second (a merge of two 4-beat stacks),
 * until the next frame is painted. The drop is undone afterwards, so every drop is the same one.
 */
async function timedDrop(app: RunningApp): Promise<number> {
  const time = await app.page.evaluate(async () => {
    const lane = document.querySelector('.sm-lane');
    const cards = [...(lane?.querySelectorAll<HTMLElement>('.sm-card:not(.sm-beat)') ?? [])];
    const [from, to] = cards.sort((a, b) => parseFloat(a.style.left) - parseFloat(b.style.left));
    if (!from || !to) throw new Error('The first track has no two scene cards on screen');
    const transfer = new DataTransfer();
    const fire = (target: Element, type: string) =>
      target.dispatchEvent(
        new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }),
      );
    // A task queued from an animation-frame callback runs once that frame has been painted.
    const painted = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
    fire(from, 'dragstart');
    await painted();
    fire(to, 'dragover');
    // The hand takes a moment to carry the card over its target; the drop then arrives as its own
    // task, as the pointer's release does, and is on screen once the next frame has been painted.
    await new Promise((r) => setTimeout(r, 250));
    const started = performance.now();
    fire(to, 'dragover');
    fire(to, 'drop');
    fire(from, 'dragend');
    await painted();
    return performance.now() - started;
  });
  await app.page.waitForTimeout(PAUSE_MS);
  await app.page.keyboard.press('Control+z');
  await app.page.waitForTimeout(PAUSE_MS);
  return time;
}

/** Cycle the card view (every lane laid out and drawn again), until the next frame. */
async function timedRerender(app: RunningApp): Promise<number> {
  return app.page.evaluate(async () => {
    const button = [...document.querySelectorAll<HTMLButtonElement>('.sm-control')].find((b) =>
      /Full|Mini|Compact/.test(b.textContent ?? ''),
    );
    const started = performance.now();
    button?.click();
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
    return performance.now() - started;
  });
}

interface DragFrames {
  /** Frames while the card is carried, once the drag has begun and until it is let go. */
  carried: number[];
  /** The frame in which the card is picked up (the engine starts its native drag there). */
  pickup: number;
  /** The frame in which the card is let go. */
  release: number;
}

/** Frame times (ms) recorded while a real mouse drag carries a card across the board. */
async function dragFrames(app: RunningApp): Promise<DragFrames> {
  await app.page.evaluate(() => {
    const w = window as unknown as {
      __frames: Array<[number, number]>;
      __marks: { pick?: number; release?: number };
      __recording: boolean;
    };
    w.__frames = [];
    w.__marks = {};
    w.__recording = true;
    window.addEventListener('dragstart', () => (w.__marks.pick = performance.now()), {
      capture: true,
      once: true,
    });
    window.addEventListener('dragend', () => (w.__marks.release = performance.now()), {
      capture: true,
      once: true,
    });
    let last = performance.now();
    const tick = (now: number) => {
      w.__frames.push([last, now]);
      last = now;
      if (w.__recording) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const boxes = await app.page.evaluate(() => {
    const cards = [...document.querySelectorAll<HTMLElement>('.sm-lane .sm-card:not(.sm-beat)')];
    const box = (e: Element) => {
      const r = e.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + 60 };
    };
    return { from: box(cards[1]), width: window.innerWidth, height: window.innerHeight };
  });
  // Across to the right edge, where the board scrolls under the pointer, and let go there.
  await app.drag(boxes.from, { x: boxes.width - 30, y: boxes.from.y + 200 });
  const { frames, marks } = await app.page.evaluate(() => {
    const w = window as unknown as {
      __frames: Array<[number, number]>;
      __marks: { pick?: number; release?: number };
      __recording: boolean;
    };
    w.__recording = false;
    return { frames: w.__frames, marks: w.__marks };
  });
  const pick = marks.pick ?? NaN;
  const release = marks.release ?? NaN;
  const holding = (time: number) => frames.findIndex(([from, to]) => from <= time && time < to);
  const picked = holding(pick);
  const released = holding(release);
  if (picked < 0 || released < 0) throw new Error('The drag did not start and end on the board');
  const length = ([from, to]: [number, number]) => to - from;
  return {
    carried: frames.slice(picked + 1, released).map(length),
    pickup: length(frames[picked]),
    release: length(frames[released]),
  };
}

async function main() {
  const display = await startVirtualDisplay();
  process.env.DISPLAY = display.display;
  const dirs = makeDirs();
  const file = join(dirs.root, 'A Thousand Stacks.qlry');
  writeFileSync(file, boardProject());
  const app = await launchApp({ dirs, files: [file] });
  try {
    await app.page.waitForFunction(() => !document.getElementById('splash'));
    await app.dismissWhatsNew();
    await app.page.evaluate(() =>
      window.dispatchEvent(new CustomEvent('host-navigate', { detail: '/planner' })),
    );
    await app.page.locator('.sm-card', { hasText: 'Stack 1' }).first().waitFor({ timeout: 60000 });
    await app.page.getByRole('button', { name: 'Expand stacks' }).click();
    await app.page.waitForTimeout(500);

    if (process.env.QUILLORY_PROFILE) {
      const session = await app.page.context().newCDPSession(app.page);
      await session.send('Profiler.enable');
      await session.send('Profiler.start');
      for (let i = 0; i < 5; i += 1) await timedDrop(app);
      const { profile } = await session.send('Profiler.stop');
      writeFileSync(process.env.QUILLORY_PROFILE, JSON.stringify(profile));
    }
    if (process.env.QUILLORY_TRACE) {
      const browser = app.page.context().browser();
      await browser?.startTracing(app.page, {
        path: process.env.QUILLORY_TRACE,
        categories: ['devtools.timeline', 'toplevel'],
      });
      for (let i = 0; i < 3; i += 1) await timedDrop(app);
      await browser?.stopTracing();
    }
    // A writer's drops are far apart: each is timed alone, as the only work of its moment.
    const drops: number[] = [];
    for (let i = 0; i < DROPS; i += 1) drops.push(await timedDrop(app));
    const renders: number[] = [];
    for (let i = 0; i < 6; i += 1) {
      renders.push(await timedRerender(app));
      await app.page.waitForTimeout(PAUSE_MS);
    }
    const drag = await dragFrames(app);
    const frames = drag.carried;
    const slow = frames.filter((f) => f > 1000 / 50).length;
    console.log(`Stack Mode, ${STACKS} stacks × ${BEATS} beats (expanded), real application:`);
    console.log(
      `  drop → next frame painted: median ${median(drops).toFixed(1)} ms, ` +
        `worst ${Math.max(...drops).toFixed(1)} ms (target ≤ 50 ms)`,
    );
    console.log(
      `  full re-render (card view switched): median ${median(renders).toFixed(1)} ms, ` +
        `worst ${Math.max(...renders).toFixed(1)} ms`,
    );
    console.log(
      `  frames while a card is carried: ${frames.length}, median ${median(frames).toFixed(1)} ms ` +
        `(${(1000 / median(frames)).toFixed(0)} fps), p95 ${percentile(frames, 95).toFixed(1)} ms, ` +
        `${slow} slower than 20 ms (target 60 fps)`,
    );
    console.log(
      `  picking the card up: one frame of ${drag.pickup.toFixed(1)} ms; ` +
        `letting it go: one frame of ${drag.release.toFixed(1)} ms`,
    );
  } finally {
    await app.kill();
    await display.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
