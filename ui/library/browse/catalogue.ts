// The catalogue's fixed frame: the four stages of writing, the four areas of the Sea and the
// scene goals that Scene Mode offers on each stage page.

export interface Stage {
  name: string;
  slug: string;
  number: string;
  label: string;
  accent: string;
  description: string;
}

export const STAGES: readonly Stage[] = [
  {
    name: 'Development',
    slug: 'development',
    number: '01',
    label: 'IDEATION',
    accent: '#92400e',
    description: 'Generating ideas, characters, and worlds.',
  },
  {
    name: 'Structure',
    slug: 'structure',
    number: '02',
    label: 'ARCHITECTURE',
    accent: '#ca8a04',
    description: 'Shaping the plot, pacing, and architecture.',
  },
  {
    name: 'Refining',
    slug: 'refining',
    number: '03',
    label: 'DEEPENING',
    accent: '#65a30d',
    description: 'Deepening psychology, theme, and atmosphere.',
  },
  {
    name: 'Polishing',
    slug: 'polishing',
    number: '04',
    label: 'CRAFT',
    accent: '#166534',
    description: 'Enhancing prose, voice, and sensory details.',
  },
];

export interface SeaArea {
  title: string;
  slug: string;
  number: string;
  label: string;
  accent: string;
  description: string;
}

export const SEA_AREAS: readonly SeaArea[] = [
  {
    title: 'Surface',
    slug: 'surface',
    number: '01',
    label: 'SURFACE',
    accent: '#0ea5e9',
    description: 'Visible emotional behaviour and the forces at work in the room.',
  },
  {
    title: 'Current',
    slug: 'current',
    number: '02',
    label: 'CURRENT',
    accent: '#0369a1',
    description: 'Identity, belief, and the psychology of the self.',
  },
  {
    title: 'Depths',
    slug: 'depths',
    number: '03',
    label: 'DEPTHS',
    accent: '#0369a1',
    description: 'The wound, trauma, and the weight of the formative past.',
  },
  {
    title: 'Abyss',
    slug: 'abyss',
    number: '04',
    label: 'ABYSS',
    accent: '#1e40af',
    description: 'Drive, morality, and the questions that cannot be answered cleanly.',
  },
];

export function stageBySlug(slug: string): Stage | undefined {
  return STAGES.find((stage) => stage.slug === slug);
}

/** Stage order for sorting; stages outside the four come last. */
export function stageRank(name: string): number {
  const at = STAGES.findIndex((stage) => stage.name === name);
  return at < 0 ? STAGES.length : at;
}

export interface SceneGoal {
  emoji: string;
  label: string;
  families: readonly [string, string];
}

const SF = 'Structural Forces';
const LS = 'Language and Sound';
const AM = 'Atmosphere and Mood';
const SC = 'Scene Function';
const RE = 'Reader Experience';
const CM = 'Character Mind and Body';
const EA = 'Emotional Architecture';
const NA = 'Narrative Architecture';

const goal = (emoji: string, label: string, a: string, b: string): SceneGoal => ({
  emoji,
  label,
  families: [a, b],
});

export const SCENE_GOALS: Readonly<Record<string, readonly SceneGoal[]>> = {
  development: [
    goal('❓', 'Establish the central question', SF, NA),
    goal('🎯', 'Define character want vs. need', CM, NA),
    goal('🌱', 'Plant seeds for later payoffs', NA, AM),
    goal('🌍', 'Build a world they believe in', LS, AM),
    goal('💗', 'Create the emotional spine', LS, CM),
    goal('🔗', 'Set up cause & effect chains', SF, CM),
    goal('⚔️', 'Establish the core conflict', SF, AM),
    goal('🏠', 'Ground character in their world', CM, AM),
    goal('🎙️', 'Establish voice & tone', LS, NA),
    goal('🔮', 'Layer theme from the ground up', SF, LS),
    goal('🪞', 'Create character contradictions', CM, LS),
    goal('🪝', 'Build reader investment early', NA, CM),
  ],
  structure: [
    goal('🗝️', 'Control what the reader knows', RE, SF),
    goal('↩️', 'Build toward a turning point', RE, SC),
    goal('🧵', 'Layer plot & scene together', SF, SC),
    goal('⚡', 'Manage momentum & pacing', SC, RE),
    goal('📈', 'Escalate stakes progressively', SF, RE),
    goal('🔗', 'Connect scenes causally', SF, SC),
    goal('🕸️', 'Manage scene-to-scene flow', SC, SF),
    goal('🌱', 'Plant and pay off', RE, SF),
    goal('🎭', 'Create dramatic irony', RE, SC),
    goal('🔄', 'Build the midpoint pivot', SF, RE),
    goal('💡', 'Construct the revelation sequence', SC, SF),
    goal('⚖️', 'Balance action & reflection', SC, RE),
  ],
  refining: [
    goal('⚔️', "Sharpen the scene's core conflict", EA, RE),
    goal('🧠', 'Deepen character psychology', CM, EA),
    goal('🌊', 'Add subtext & hidden layers', EA, LS),
    goal('💗', 'Strengthen emotional beats', EA, AM),
    goal('💬', 'Fix dialogue that feels flat', LS, CM),
    goal('🔀', 'Improve scene transitions', RE, LS),
    goal('🎯', 'Make the ending land harder', RE, AM),
    goal('🔮', 'Add layers of meaning', AM, LS),
    goal('🤝', 'Deepen relationship dynamics', RE, CM),
    goal('🌀', 'Build more complex motivations', AM, CM),
    goal('⚡', 'Weave internal & external conflict', EA, CM),
    goal('🔍', "Tighten the scene's focus", RE, AM),
  ],
  polishing: [
    goal('🎵', 'Improve prose rhythm & sound', LS, SF),
    goal('🎙️', 'Strengthen narrative voice', LS, RE),
    goal('🌫️', 'Make every line earn its place', SF, RE),
    goal('✂️', 'Tighten language, cut the noise', LS, RE),
    goal('👁️', 'Add precise sensory detail', SF, RE),
    goal('🎨', 'Refine tone consistency', LS, SF),
    goal('🖼️', 'Sharpen metaphor & imagery', SF, RE),
    goal('💬', 'Make dialogue sing', LS, SF),
    goal('✨', 'Polish the opening lines', RE, SF),
    goal('💗', 'Create emotional resonance in prose', LS, RE),
    goal('🔊', 'Build sonic texture', LS, SF),
    goal('🔎', 'Find the exact right word', RE, LS),
  ],
};
