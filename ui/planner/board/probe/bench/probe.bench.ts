// Cost of one probe keystroke on a long project: the search alone, for short, common and absent
// queries. The dialog defers the search when one keystroke costs more than a frame.
// Run: npx vite-node ui/planner/board/probe/bench/probe.bench.ts
import { performance } from 'node:perf_hooks';
import { probeSearch } from '../../logic';
import { BEATS, BOARDS, CAST, QUESTIONS, SCENES, longProject } from './longProject';

const RUNS = 21;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const input = longProject();
console.log(
  `Project: ${SCENES} scenes on ${BOARDS} boards, ${BEATS} beats each, ${QUESTIONS} story questions, ` +
    `${CAST.length * 120} character entries; ${RUNS} runs per query`,
);
for (const query of ['l', 'la', 'lamp', 'lantern morning', 'Mara', 'zzz']) {
  const times: number[] = [];
  let found = 0;
  for (let run = 0; run < RUNS; run += 1) {
    const began = performance.now();
    const results = probeSearch(input, query);
    times.push(performance.now() - began);
    found = results.scenes.length + results.characters.length;
  }
  console.log(
    `${JSON.stringify(query).padEnd(18)} ${String(found).padStart(5)} results   ` +
      `median ${median(times).toFixed(2)} ms   max ${Math.max(...times).toFixed(2)} ms`,
  );
}
