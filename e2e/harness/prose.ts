// Text for long test projects: words drawn from a vocabulary by a seeded generator, so the same
// seed always gives the same prose (a project is rebuilt identically run after run).

/** `count` words of `vocabulary`, chosen by a linear congruential generator seeded with `seed`. */
export function seededProse(vocabulary: readonly string[], count: number, seed: number): string {
  const words: string[] = [];
  let state = seed + 1;
  for (let i = 0; i < count; i += 1) {
    state = (state * 1103515245 + 12345) & 0x7fffffff;
    words.push(vocabulary[state % vocabulary.length]);
  }
  return words.join(' ');
}
