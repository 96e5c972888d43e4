// The four doors of the home page.

export interface HomeCard {
  number: string;
  kicker: string;
  title: string;
  sentence: string;
  to: string;
  colour: string;
}

export const HOME_CARDS: readonly HomeCard[] = [
  {
    number: '01',
    kicker: 'ARC BUILDER',
    title: 'Scene Planner',
    sentence: 'Build your scene sequence and visualise the pacing rhythm of your story.',
    to: '/planner',
    colour: '#16a34a',
  },
  {
    number: '02',
    kicker: 'CRAFT IN STAGES',
    title: 'Story Atlas',
    sentence: 'Navigate your story stage by stage, from first impulse to final polish.',
    to: '/quillory',
    colour: '#3b82f6',
  },
  {
    number: '03',
    kicker: 'DIAGNOSTICS',
    title: 'The Clinic',
    sentence: 'Diagnose structural problems and receive targeted prescriptions.',
    to: '/clinic',
    colour: '#f43f5e',
  },
  {
    number: '04',
    kicker: 'FULL LIBRARY',
    title: 'Index',
    sentence: 'Search and explore the complete database of narrative technique.',
    to: '/archive',
    colour: '#f59e0b',
  },
];
