// The writer's look: the appearance cycle and its colours.

export type Appearance = 'light' | 'dark' | 'sepia' | 'warm';

export const APPEARANCE_NAMES: Record<Appearance, string> = {
  light: 'Light',
  dark: 'Dark',
  sepia: 'Sepia',
  warm: 'Warm',
};

/** The first appearance: Warm in the application's dark theme, Light otherwise. */
export function firstAppearance(darkTheme: boolean): Appearance {
  return darkTheme ? 'warm' : 'light';
}

/** Light (or Warm) → Dark → Sepia → back. */
export function nextAppearance(current: Appearance, darkTheme: boolean): Appearance {
  if (current === 'dark') return 'sepia';
  if (current === 'sepia') return firstAppearance(darkTheme);
  return 'dark';
}

export function appearanceTitle(current: Appearance): string {
  if (current === 'dark') return 'Switch to Sepia mode';
  if (current === 'sepia') return 'Switch back to Light mode';
  return 'Switch to Dark mode';
}
