// Opening a long document with File → Open in the real application: how long it takes, and how
// long the page's main thread is held at a time while the file is read (by a worker) and while
// the project is then put in place. Prints figures; asserts nothing.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { startVirtualDisplay } from '../harness/display';
import { launchApp, makeDirs } from '../harness/app';
import { longProject } from '../harness/longProject';

const WORDS = Number(process.env.QUILLORY_BENCH_OPEN_WORDS ?? 7_000_000);

type GapWindow = Window & {
  __gaps: { reading: number[]; placing: number[]; stop: () => void };
};

async function main() {
  const display = await startVirtualDisplay();
  process.env.DISPLAY = display.display;
  const dirs = makeDirs();
  const file = join(dirs.root, 'The Long Crossing.qlry');
  const text = longProject(WORDS);
  writeFileSync(file, text);
  const app = await launchApp({ dirs });
  try {
    await app.page.evaluate(() =>
      window.dispatchEvent(new CustomEvent('host-navigate', { detail: '/planner' })),
    );
    await app.page.waitForFunction(() => window.__quilloryPlanner !== undefined, null, {
      timeout: 30000,
    });
    // A message posted to itself over and over: each gap is time the main thread was held by
    // something else; gaps are filed under the phase the page is in (reading shows a status).
    await app.page.evaluate(() => {
      const w = window as unknown as GapWindow;
      const channel = new MessageChannel();
      let last = performance.now();
      let running = true;
      w.__gaps = { reading: [], placing: [], stop: () => (running = false) };
      channel.port1.onmessage = () => {
        const now = performance.now();
        const reading = window.__quilloryPlanner!.state.reading !== null;
        (reading ? w.__gaps.reading : w.__gaps.placing).push(now - last);
        last = now;
        if (running) channel.port2.postMessage(null);
      };
      channel.port2.postMessage(null);
    });
    app.scriptDialogs([{ path: file }]);
    const began = Date.now();
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-open')));
    await app.page.waitForFunction(
      () =>
        window.__quilloryPlanner!.state.open &&
        window.__quilloryPlanner!.state.board?.name === 'The Long Crossing',
      null,
      { timeout: 300000, polling: 50 },
    );
    // The board has answered once a frame has been drawn after it was put in place.
    await app.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r))));
    const took = Date.now() - began;
    const gaps = await app.page.evaluate(() => {
      const w = window as unknown as GapWindow;
      w.__gaps.stop();
      return w.__gaps;
    });
    const longest = (values: number[]) => Math.max(0, ...values);
    const over = (values: number[], ms: number) => values.filter((v) => v > ms).length;
    console.log(
      `Open of a ${(text.length / 1e6).toFixed(1)} MB document (${(WORDS / 1e6).toFixed(1)} M words, ` +
        `2,000 scenes): board shown after ${took} ms`,
    );
    console.log(
      `  while reading: longest main-thread block ${longest(gaps.reading).toFixed(1)} ms, ` +
        `blocks over 50 ms: ${over(gaps.reading, 50)} (target: none over a frame, ~17 ms)`,
    );
    console.log(
      `  putting it in place: longest block ${longest(gaps.placing).toFixed(1)} ms, ` +
        `blocks over 50 ms: ${over(gaps.placing, 50)}`,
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
