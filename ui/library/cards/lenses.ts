// The lens vocabulary: eight families of craft, the categories (lenses) in each, and the one
// colour rule every card view follows, in the library and on the planner's boards alike.

export const NEUTRAL_COLOUR = '#94a3b8';

export interface LensFamily {
  name: string;
  colour: string;
  /** Short name on the stage pages. */
  short: string;
  /** Short name in the Index's sidebar. */
  indexShort: string;
  categories: readonly string[];
}

export const LENS_FAMILIES: readonly LensFamily[] = [
  {
    name: 'Structural Forces',
    colour: '#f97316',
    short: 'Structure',
    indexShort: 'Structural',
    categories: [
      'Plot Mechanics',
      'Revelation and Logic',
      'Time Manipulation',
      'Narrative Framing',
      'Theme Integration',
      'Symbolic Logic and Meaning',
      'Narrative Authority',
      'Point of View Control',
      'Narrative Energy',
    ],
  },
  {
    name: 'Language and Sound',
    colour: '#7c3aed',
    short: 'Language & Sound',
    indexShort: 'Language',
    categories: [
      'Story Rhythm',
      'Pattern and Echo',
      'Metaphor Craft',
      'Dialogue Craft',
      'Prose and Language',
      'Voice and Style',
      'Humour Techniques',
    ],
  },
  {
    name: 'Atmosphere and Mood',
    colour: '#16a34a',
    short: 'Atmosphere',
    indexShort: 'Atmosphere',
    categories: [
      'Worldbuilding Delivery',
      'Symbolism',
      'Motif Craft',
      'Tone and Mood',
      'Atmosphere',
      'Sensory Immersion',
    ],
  },
  {
    name: 'Scene Function',
    colour: '#6b7280',
    short: 'Scene',
    indexShort: 'Scene',
    categories: ['Scene Construction', 'Scene Transitions', 'Scene Energy', 'Conflict Systems'],
  },
  {
    name: 'Reader Experience',
    colour: '#2563eb',
    short: 'Reader',
    indexShort: 'Reader Experience',
    categories: [
      'Stakes Design',
      'Mystery and Obfuscation',
      'Dramatic Irony and Knowledge',
      'Tension and Suspense',
      'Pacing Control',
      'Foreshadowing and Revelation',
      'Reader Psychology / Perception',
      'Irony',
      'Information Management',
    ],
  },
  {
    name: 'Character Mind and Body',
    colour: '#ec4899',
    short: 'Character',
    indexShort: 'Character',
    categories: ['Character Formation', 'Character Psychology'],
  },
  {
    name: 'Emotional Architecture',
    colour: '#dc2626',
    short: 'Emotion',
    indexShort: 'Emotion',
    categories: [
      'Relationship Dynamics',
      'Power Dynamics',
      'Intimacy Mechanics',
      'Emotional Flow Design',
      'Emotional Beats',
      'Interaction Dynamics',
    ],
  },
  {
    name: 'Narrative Architecture',
    colour: '#92400e',
    short: 'Narrative',
    indexShort: 'Narrative',
    categories: ['Prose & Texture', 'Psychological / Internal', 'Thematic Engine'],
  },
];

const FAMILY_BY_NAME = new Map(LENS_FAMILIES.map((family) => [family.name, family]));
const COLOUR_BY_CATEGORY = new Map(
  LENS_FAMILIES.flatMap((family) => family.categories.map((name) => [name, family.colour])),
);

/** The colour of a category (lens); unknown categories are neutral. */
export function getLensColor(category: string | null | undefined): string {
  return (category && COLOUR_BY_CATEGORY.get(category)) || NEUTRAL_COLOUR;
}

/** The colour of a lens family; unknown families are neutral. */
export function getLensFamilyColor(family: string | null | undefined): string {
  return (family && FAMILY_BY_NAME.get(family)?.colour) || NEUTRAL_COLOUR;
}

export function lensFamily(name: string): LensFamily | undefined {
  return FAMILY_BY_NAME.get(name);
}

/**
 * A colour the service sent, or null when it is not a plain "#rrggbb": the value goes into
 * style attributes, where anything else could carry more than a colour.
 */
export function safeColour(value: unknown): string | null {
  return typeof value === 'string' && /^#[0-9a-fA-F]{6}$/.test(value) ? value : null;
}

/** What a card is drawn in: its own lens colour when it has a usable one, else its category's. */
export function cardColour(card: {
  lensColor?: string | null;
  categoryName?: string | null;
}): string {
  return safeColour(card.lensColor) ?? getLensColor(card.categoryName);
}

/**
 * Style variables for a card's colour: `--card`, and `--card-rgb` for tints through
 * rgba(var(--card-rgb), a) — the web engine predates color-mix().
 */
export function cardStyle(colour: string): Record<string, string> {
  const hex = safeColour(colour) ?? NEUTRAL_COLOUR;
  const rgb = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ');
  return { '--card': hex, '--card-rgb': rgb };
}
