// The colour a card is drawn in: its own lens colour when the catalogue gives one, else the
// colour of its lens family, so a drawer full of cards reads at a glance by kind of craft.
import type { PlannerCard } from '../../model';

const NEUTRAL = '#94a3b8';

const FAMILIES: ReadonlyArray<readonly [string, readonly string[]]> = [
  [
    '#f97316',
    [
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
  ],
  [
    '#7c3aed',
    [
      'Story Rhythm',
      'Pattern and Echo',
      'Metaphor Craft',
      'Dialogue Craft',
      'Prose and Language',
      'Voice and Style',
      'Humour Techniques',
    ],
  ],
  [
    '#16a34a',
    [
      'Worldbuilding Delivery',
      'Symbolism',
      'Motif Craft',
      'Tone and Mood',
      'Atmosphere',
      'Sensory Immersion',
    ],
  ],
  ['#6b7280', ['Scene Construction', 'Scene Transitions', 'Scene Energy', 'Conflict Systems']],
  [
    '#2563eb',
    [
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
  ],
  ['#ec4899', ['Character Formation', 'Character Psychology']],
  [
    '#dc2626',
    [
      'Relationship Dynamics',
      'Power Dynamics',
      'Intimacy Mechanics',
      'Emotional Flow Design',
      'Emotional Beats',
      'Interaction Dynamics',
    ],
  ],
  ['#92400e', ['Prose & Texture', 'Psychological / Internal', 'Thematic Engine']],
];

const BY_CATEGORY = new Map<string, string>(
  FAMILIES.flatMap(([colour, categories]) => categories.map((name) => [name, colour] as const)),
);

export function cardColour(card: Pick<PlannerCard, 'lensColor' | 'categoryName'>): string {
  return card.lensColor || BY_CATEGORY.get(card.categoryName) || NEUTRAL;
}
