// Psych card vocabulary: levels, their display names and colours, and intensities.

export const PSYCH_LEVELS = ['Anchor', 'Mid-Level', 'Terminal', 'Counterweight'] as const;
export type PsychLevel = (typeof PSYCH_LEVELS)[number];

const LEVEL_NAMES: Readonly<Record<PsychLevel, string>> = {
  Anchor: 'The Seed',
  'Mid-Level': 'In Motion',
  Terminal: 'Breaking Point',
  Counterweight: 'The Turn',
};

const LEVEL_COLOURS: Readonly<Record<string, string>> = {
  Anchor: '#7c3aed',
  'Mid-Level': '#0369a1',
  Terminal: '#b91c1c',
  Counterweight: '#065f46',
};

const INTENSITY_COLOURS: Readonly<Record<string, string>> = {
  Latent: '#94a3b8',
  Active: '#f59e0b',
  Consuming: '#f97316',
  Erupting: '#ef4444',
};

export function isPsychLevel(value: string): value is PsychLevel {
  return (PSYCH_LEVELS as readonly string[]).includes(value);
}

export function levelName(level: string): string {
  return isPsychLevel(level) ? LEVEL_NAMES[level] : level;
}

export function levelColour(level: string): string {
  return Object.prototype.hasOwnProperty.call(LEVEL_COLOURS, level)
    ? LEVEL_COLOURS[level]
    : '#475569';
}

export function intensityColour(intensity: string): string {
  return Object.prototype.hasOwnProperty.call(INTENSITY_COLOURS, intensity)
    ? INTENSITY_COLOURS[intensity]
    : '#94a3b8';
}
