// The route table of the interface: every page the application can show, by path.

export interface RouteEntry {
  path: string;
  /** Human name of the page, shown until the page's own content lands. */
  page: string;
  /** Document title; pages without one use the product name. */
  title?: string;
}

export const STAGE_SLUGS = ['development', 'structure', 'refining', 'polishing'] as const;
export const SEA_SLUGS = ['surface', 'current', 'depths', 'abyss'] as const;

export const ROUTES: readonly RouteEntry[] = [
  { path: '/', page: 'Home' },
  { path: '/planner', page: 'Scene Planner' },
  { path: '/planner/dashboard', page: 'Dashboard', title: 'Quillory Dashboard' },
  { path: '/quillory', page: 'Story Atlas' },
  ...STAGE_SLUGS.map((slug) => ({ path: `/quillory/${slug}`, page: 'Story Atlas' })),
  { path: '/discover', page: 'Discover' },
  { path: '/favourites', page: 'Favourites' },
  { path: '/archive', page: 'Index' },
  ...SEA_SLUGS.map((slug) => ({ path: `/sea/${slug}`, page: 'The Sea' })),
  { path: '/constellation', page: 'Constellations' },
  { path: '/clinic', page: 'The Clinic' },
  { path: '/psych-preview', page: 'Psychology Cards' },
  { path: '/names', page: 'Character Names', title: 'Character Names | Quillory' },
  { path: '/help', page: 'Help', title: 'Help | Quillory' },
  { path: '/login', page: 'Sign In' },
  { path: '/register', page: 'Create Account' },
  { path: '/forgot-password', page: 'Forgot Password' },
  { path: '/reset-password', page: 'Reset Password' },
  { path: '/verify-email', page: 'Verify Email' },
  { path: '/check-email', page: 'Check Email' },
  { path: '/account', page: 'Account' },
  { path: '/coming-soon', page: 'Coming Soon' },
];

export const DEFAULT_TITLE = 'Quillory';
export const NOT_FOUND_TITLE = '404: This page could not be found.';

/** "/lifecycle" and "/lifecycle/<stage>" are old addresses of the Story Atlas. */
export function lifecycleRedirect(pathname: string): string | null {
  if (pathname === '/lifecycle' || pathname === '/lifecycle/') return '/quillory';
  const match = /^\/lifecycle\/([^/]+)\/?$/.exec(pathname);
  return match ? `/quillory/${match[1]}` : null;
}
