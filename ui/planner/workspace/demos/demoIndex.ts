// The built-in example projects: what the Story Examples list shows without loading any of them,
// and how each one's data is fetched (a chunk of its own, loaded when it is chosen).

export type DemoMedium = 'Books' | 'Movies' | 'Theatre';

export interface DemoEntry {
  title: string;
  medium: DemoMedium;
  author: string;
  boards: number;
  scenes: number;
  /** Ids of the demo's boards, so a stored demo board can find its source. */
  boardIds: string[];
  load: () => Promise<unknown>;
}

const json = (module: { default: unknown }): unknown => module.default;

/** In the order of the index a demo is loaded by. */
export const DEMOS: readonly DemoEntry[] = [
  {
    title: 'Inception',
    medium: 'Movies',
    author: 'Christopher Nolan',
    boards: 1,
    scenes: 33,
    boardIds: ['demo-inception'],
    load: () => import('../../../../assets/demos/inception.json').then(json),
  },
  {
    title: 'The Wizard of Oz',
    medium: 'Books',
    author: 'L. Frank Baum',
    boards: 1,
    scenes: 29,
    boardIds: ['demo-wizard-of-oz'],
    load: () => import('../../../../assets/demos/wizard-of-oz.json').then(json),
  },
  {
    title: 'Pulp Fiction',
    medium: 'Movies',
    author: 'Quentin Tarantino',
    boards: 1,
    scenes: 26,
    boardIds: ['demo-pulp-fiction'],
    load: () => import('../../../../assets/demos/pulp-fiction.json').then(json),
  },
  {
    title: 'Never Let Me Go',
    medium: 'Books',
    author: 'Kazuo Ishiguro',
    boards: 1,
    scenes: 32,
    boardIds: ['demo-never-let-me-go'],
    load: () => import('../../../../assets/demos/never-let-me-go.json').then(json),
  },
  {
    title: 'The Matrix',
    medium: 'Movies',
    author: 'Lana Wachowski & Lilly Wachowski',
    boards: 1,
    scenes: 27,
    boardIds: ['demo-the-matrix'],
    load: () => import('../../../../assets/demos/the-matrix.json').then(json),
  },
  {
    title: 'Moana',
    medium: 'Movies',
    author: 'Jared Bush; Ron Clements & John Musker',
    boards: 1,
    scenes: 27,
    boardIds: ['demo-moana'],
    load: () => import('../../../../assets/demos/moana.json').then(json),
  },
  {
    title: "Harry Potter and the Philosopher's Stone",
    medium: 'Books',
    author: 'J.K. Rowling',
    boards: 1,
    scenes: 34,
    boardIds: ['demo-philosophers-stone'],
    load: () => import('../../../../assets/demos/philosophers-stone.json').then(json),
  },
  {
    title: 'Hamlet',
    medium: 'Theatre',
    author: 'William Shakespeare',
    boards: 1,
    scenes: 29,
    boardIds: ['demo-hamlet'],
    load: () => import('../../../../assets/demos/hamlet.json').then(json),
  },
  {
    title: 'Betrayal',
    medium: 'Theatre',
    author: 'Harold Pinter',
    boards: 1,
    scenes: 20,
    boardIds: ['demo-betrayal'],
    load: () => import('../../../../assets/demos/betrayal.json').then(json),
  },
  {
    title: '1984',
    medium: 'Books',
    author: 'George Orwell',
    boards: 1,
    scenes: 30,
    boardIds: ['demo-1984'],
    load: () => import('../../../../assets/demos/nineteen-eighty-four.json').then(json),
  },
  {
    title: 'The Housemaid',
    medium: 'Books',
    author: 'Freida McFadden',
    boards: 1,
    scenes: 26,
    boardIds: ['demo-the-housemaid'],
    load: () => import('../../../../assets/demos/the-housemaid.json').then(json),
  },
  {
    title: 'Kill Bill Vol. 1 & 2',
    medium: 'Movies',
    author: 'Quentin Tarantino',
    boards: 1,
    scenes: 30,
    boardIds: ['demo-kill-bill'],
    load: () => import('../../../../assets/demos/kill-bill.json').then(json),
  },
  {
    title: "Romy and Michele's High School Reunion",
    medium: 'Movies',
    author: 'Robin Schiff',
    boards: 1,
    scenes: 22,
    boardIds: ['demo-romy-and-michele'],
    load: () => import('../../../../assets/demos/romy-and-michele.json').then(json),
  },
  {
    title: 'Marrowline Tour',
    medium: 'Books',
    author: 'Quillory',
    boards: 1,
    scenes: 20,
    boardIds: ['demo-glass-key'],
    load: () => import('../../../../assets/demos/marrowline-tour.json').then(json),
  },
];

export const TOUR_DEMO_TITLE = 'Marrowline Tour';
export const DEMO_MEDIA: readonly DemoMedium[] = ['Books', 'Movies', 'Theatre'];

export function demoIndexOf(title: string): number {
  return DEMOS.findIndex((demo) => demo.title === title);
}

const demoCache = new Map<number, Promise<unknown>>();

export function loadDemoData(index: number): Promise<unknown> {
  const demo = DEMOS[index];
  if (!demo) return Promise.reject(new Error(`No demo at ${index}`));
  let pending = demoCache.get(index);
  if (!pending) {
    pending = demo.load();
    // A failed chunk load may succeed later; only successes are kept.
    pending.catch(() => demoCache.delete(index));
    demoCache.set(index, pending);
  }
  return pending;
}

/** The index of the demo a stored demo board came from, or -1. */
export function demoIndexOfBoard(boardId: string): number {
  return DEMOS.findIndex((demo) => demo.boardIds.includes(boardId));
}
