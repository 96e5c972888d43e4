// Cold start to first paint, and memory after start: median of several launches of the real
// application. Run by `make bench`; prints figures, asserts nothing.
import { readFileSync, readdirSync } from 'node:fs';
import { startVirtualDisplay } from '../harness/display';
import { launchApp } from '../harness/app';

const RUNS = Number(process.env.QUILLORY_BENCH_RUNS ?? 7);
const SETTLE_MS = 3000;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

/** The process and all its descendants (the web engine's helper processes). */
function processTree(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      const list = children.get(ppid) ?? [];
      list.push(Number(entry));
      children.set(ppid, list);
    } catch {
      // the process ended while we looked
    }
  }
  const tree: number[] = [];
  const queue = [root];
  while (queue.length) {
    const pid = queue.shift()!;
    tree.push(pid);
    queue.push(...(children.get(pid) ?? []));
  }
  return tree;
}

function pssKiB(pid: number): number {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const match = /^Pss:\s+(\d+) kB/m.exec(rollup);
    return match ? Number(match[1]) : 0;
  } catch {
    return 0;
  }
}

async function main() {
  const display = await startVirtualDisplay();
  process.env.DISPLAY = display.display;
  const paints: number[] = [];
  const memory: number[] = [];
  try {
    for (let run = 0; run < RUNS; run++) {
      const spawnedAt = Date.now();
      const app = await launchApp();
      const firstPaint = await app.page.evaluate(async () => {
        const wanted = 'first-contentful-paint';
        for (let i = 0; i < 100; i++) {
          const entry = performance.getEntriesByName(wanted)[0];
          if (entry) return performance.timeOrigin + entry.startTime;
          await new Promise((r) => setTimeout(r, 50));
        }
        return null;
      });
      await new Promise((r) => setTimeout(r, SETTLE_MS));
      const pids = processTree(app.process.pid!);
      const pss = pids.reduce((sum, pid) => sum + pssKiB(pid), 0);
      await app.kill();
      if (firstPaint === null) throw new Error('The page reported no first paint');
      paints.push(firstPaint - spawnedAt);
      memory.push(pss / 1024);
      console.log(
        `  run ${run + 1}: first paint ${(firstPaint - spawnedAt).toFixed(0)} ms, ` +
          `PSS ${(pss / 1024).toFixed(0)} MB over ${pids.length} processes`,
      );
    }
  } finally {
    await display.stop();
  }
  console.log(`host start-up (median of ${RUNS} launches):`);
  console.log(`  cold start to first paint: ${median(paints).toFixed(0)} ms (target ≤ 1000 ms)`);
  console.log(`  memory after start (PSS):  ${median(memory).toFixed(0)} MB (target ≤ 300 MB)`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
