// Colours: a character's colour from its name, and the eight-colour palette of chapters and markers.
import type { PlannerBoard, StoryMarker } from './boardTypes';
import { ownValue, setOwn } from './guards';

/** The 24 colours a character name can hash to. */
export const CHARACTER_PALETTE: readonly string[] = [
  '#b5616a',
  '#c07850',
  '#b89840',
  '#a89438',
  '#7a9450',
  '#508060',
  '#458070',
  '#488880',
  '#488898',
  '#4a70a8',
  '#5a5ea0',
  '#7055a0',
  '#825098',
  '#924090',
  '#a84878',
  '#a84060',
  '#8898aa',
  '#607080',
  '#78706a',
  '#a09890',
  '#c09838',
  '#306860',
  '#2a5888',
  '#623098',
];

/** Chapter and story-marker colours, in the order they are handed out. */
export const CHAPTER_PALETTE: readonly string[] = [
  '#6366f1',
  '#0ea5e9',
  '#10b981',
  '#f59e0b',
  '#f43f5e',
  '#8b5cf6',
  '#14b8a6',
  '#f97316',
];

/**
 * A stable colour for a name. The running value is kept exact while its shifted copy wraps to
 * 32 bits, so the colour a name got in earlier versions of the planner stays the same.
 */
export function nameColour(name: string): string {
  let hash = 0;
  for (let i = 0; i < name.length; i += 1) {
    const shifted = ((hash | 0) << 5) | 0;
    hash = name.charCodeAt(i) + shifted - hash;
  }
  return CHARACTER_PALETTE[Math.abs(hash) % CHARACTER_PALETTE.length];
}

/** Colours that characters used by default before names had their own. */
export const FORMER_DEFAULT_CHARACTER_COLOURS: readonly string[] = [
  '#ef4444',
  '#f97316',
  '#eab308',
  '#22c55e',
  '#06b6d4',
  '#6366f1',
  '#a855f7',
  '#ec4899',
];

/** Replace former default colours by the name's own colour; chosen colours stay. */
export function migrateCharacterColours(colours: Record<string, string>): Record<string, string> {
  const migrated: Record<string, string> = {};
  for (const [name, colour] of Object.entries(colours)) {
    const former = FORMER_DEFAULT_CHARACTER_COLOURS.includes(colour.toLowerCase());
    setOwn(migrated, name, former ? nameColour(name) : colour);
  }
  return migrated;
}

/** The chapter list: `chapterOrder`, then names first met in `slotChapterTags`, no repeats. */
export function chapterList(
  board: Pick<PlannerBoard, 'chapterOrder' | 'slotChapterTags'>,
): string[] {
  const seen = new Set<string>();
  const list: string[] = [];
  const add = (name: unknown): void => {
    if (typeof name === 'string' && !seen.has(name)) {
      seen.add(name);
      list.push(name);
    }
  };
  for (const name of board.chapterOrder ?? []) add(name);
  for (const name of board.slotChapterTags ?? []) add(name);
  return list;
}

/**
 * Give every listed chapter without a colour the first palette colour no other chapter uses,
 * else the palette colour of its list position.
 */
export function assignChapterColours(
  board: Pick<PlannerBoard, 'chapterOrder' | 'slotChapterTags' | 'chapterColorMap'>,
): Record<string, string> {
  const colours: Record<string, string> = {};
  // How many chapters hold each colour, kept as colours are given: a long chapter list costs a
  // pass, not a pass per chapter.
  const holders = new Map<string, number>();
  const hold = (colour: string, by: number): void => {
    holders.set(colour, (holders.get(colour) ?? 0) + by);
  };
  for (const [name, colour] of Object.entries(board.chapterColorMap ?? {})) {
    setOwn(colours, name, colour);
    hold(colour, 1);
  }
  chapterList(board).forEach((name, position) => {
    const own = ownValue(colours, name);
    if (typeof own === 'string' && own.startsWith('#')) return;
    // Colours other chapters use: the chapter's own (not a colour yet) does not count.
    const usedByOthers = (colour: string) =>
      (holders.get(colour) ?? 0) - (own === colour ? 1 : 0) > 0;
    const free = CHAPTER_PALETTE.find((colour) => !usedByOthers(colour));
    const chosen = free ?? CHAPTER_PALETTE[position % CHAPTER_PALETTE.length];
    if (typeof own === 'string') hold(own, -1);
    setOwn(colours, name, chosen);
    hold(chosen, 1);
  });
  return colours;
}

/** The colour of a new story marker: the first palette colour no marker uses yet. */
export function nextMarkerColour(markers: readonly Pick<StoryMarker, 'color'>[]): string {
  const used = new Set(markers.map((marker) => marker.color));
  return (
    CHAPTER_PALETTE.find((colour) => !used.has(colour)) ??
    CHAPTER_PALETTE[markers.length % CHAPTER_PALETTE.length]
  );
}
