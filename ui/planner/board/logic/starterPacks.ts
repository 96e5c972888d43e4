// The curated starter packs offered in the card drawer: technique sets for common kinds of story.

export interface StarterPack {
  id: string;
  name: string;
  emoji: string;
  description: string;
  /** Ids in the content service's technique catalogue, in the order the pack shows them. */
  techniqueIds: readonly number[];
}

export const STARTER_PACKS_TITLE = 'Starter Packs';
export const STARTER_PACKS_HINT = 'Curated technique sets to get you started';

export const STARTER_PACKS: readonly StarterPack[] = [
  {
    id: 'writer-basics',
    name: 'Writer Basics',
    emoji: '✍️',
    description:
      'The fundamentals that appear in every story — structure, character, pacing, and scene. Start here.',
    techniqueIds: [
      1, 2, 6, 7, 17, 21, 23, 88, 156, 180, 183, 194, 198, 208, 283, 337, 355, 365, 366, 368, 372,
      373, 375, 377, 510,
    ],
  },
  {
    id: 'contemporary',
    name: 'Contemporary',
    emoji: '🏙️',
    description:
      'Character interiority, social dynamics, and the texture of modern life. Quiet tension, deep psychology.',
    techniqueIds: [
      363, 364, 366, 367, 368, 370, 372, 373, 374, 375, 376, 377, 378, 379, 380, 381, 382, 176, 177,
      180, 185, 191, 194, 510,
    ],
  },
  {
    id: 'dark-romance',
    name: 'Dark Romance',
    emoji: '🥀',
    description:
      'Forbidden desire, push-pull tension, wounds and obsession. The mechanics of love that costs something.',
    techniqueIds: [
      4, 6, 7, 21, 22, 156, 170, 174, 175, 180, 181, 183, 186, 189, 195, 259, 366, 368, 370, 379,
      380, 436,
    ],
  },
  {
    id: 'thriller',
    name: 'Thriller & Mystery',
    emoji: '🔦',
    description:
      'Suspense architecture, information control, and the slow tightening of threat. Tools for the unputdownable.',
    techniqueIds: [
      1, 2, 6, 7, 9, 16, 17, 22, 38, 261, 265, 268, 283, 290, 294, 297, 298, 315, 317, 337,
    ],
  },
  {
    id: 'lit-fic',
    name: 'Literary Fiction',
    emoji: '📖',
    description:
      'Symbol, subtext, structure, and interiority. Techniques that reward re-reading and reward precision.',
    techniqueIds: [
      150, 152, 153, 154, 156, 158, 162, 163, 164, 176, 177, 180, 213, 215, 217, 218, 297, 366, 368,
      374, 379, 510,
    ],
  },
  {
    id: 'horror',
    name: 'Horror',
    emoji: '🕯️',
    description:
      'Dread architecture, slow unease, and the mechanics of fear. From the ambient to the unbearable.',
    techniqueIds: [
      1, 2, 6, 8, 12, 17, 22, 23, 150, 154, 156, 163, 182, 186, 192, 193, 196, 199, 203, 212, 265,
      315, 317, 319, 328,
    ],
  },
];

/** The pack's label in the menu: its emoji and its name. */
export function starterPackLabel(pack: Pick<StarterPack, 'emoji' | 'name'>): string {
  return `${pack.emoji} ${pack.name}`;
}
