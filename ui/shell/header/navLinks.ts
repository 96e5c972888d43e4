// The header's destinations, in the order they are shown.

export interface NavLink {
  label: string;
  to: string;
}

export const PRIMARY_LINKS: readonly NavLink[] = [
  { label: 'SCENE PLANNER', to: '/planner' },
  { label: 'STORY ATLAS', to: '/quillory' },
  { label: 'THE CLINIC', to: '/clinic' },
  { label: 'INDEX', to: '/archive' },
];

export const TOOLS_LINKS: readonly NavLink[] = [
  { label: 'CONSTELLATIONS', to: '/constellation' },
  { label: 'CHARACTER NAMES', to: '/names' },
];

/** A link is current while the path starts with its target. */
export function isCurrent(pathname: string, to: string): boolean {
  return pathname.startsWith(to);
}

/** Accessible name of the favourites heart: the count joins it only when there is one. */
export function favouritesLabel(count: number): string {
  return count > 0 ? `Favourites (${count})` : 'Favourites';
}

/** Below this window width the header folds into a bar with a menu. */
export const COMPACT_HEADER_QUERY = '(max-width: 767.98px)';
