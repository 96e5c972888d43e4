// The route table of the interface: every page the application can show, by path, with the
// frame the shell draws around it.
import type { PageFrameKind } from '../shell';

export interface RouteEntry {
  path: string;
  /** Human name of the page, shown until the page's own content lands. */
  page: string;
  frame: PageFrameKind;
  /** Document title; pages without one use the product name. */
  title?: string;
}

export const DASHBOARD_PATH = '/planner/dashboard';

/** Whether this document is the dashboard window's (its own window, not a page of the main one). */
export function isDashboardWindow(): boolean {
  return window.location.pathname.startsWith(DASHBOARD_PATH);
}

export const STAGE_SLUGS = ['development', 'structure', 'refining', 'polishing'] as const;
export const SEA_SLUGS = ['surface', 'current', 'depths', 'abyss'] as const;

export const ROUTES: readonly RouteEntry[] = [
  { path: '/', page: 'Home', frame: 'library' },
  { path: '/planner', page: 'Scene Planner', frame: 'workspace' },
  {
    path: DASHBOARD_PATH,
    page: 'Dashboard',
    frame: 'workspace',
    title: 'Quillory Dashboard',
  },
  { path: '/quillory', page: 'Story Atlas', frame: 'library' },
  ...STAGE_SLUGS.map((slug) => ({
    path: `/quillory/${slug}`,
    page: 'Story Atlas',
    frame: 'library' as const,
  })),
  { path: '/discover', page: 'Discover', frame: 'library' },
  { path: '/favourites', page: 'Favourites', frame: 'library' },
  { path: '/archive', page: 'Index', frame: 'library' },
  ...SEA_SLUGS.map((slug) => ({
    path: `/sea/${slug}`,
    page: 'The Sea',
    frame: 'library' as const,
  })),
  { path: '/constellation', page: 'Constellations', frame: 'library' },
  { path: '/clinic', page: 'The Clinic', frame: 'library' },
  { path: '/psych-preview', page: 'Psychology Cards', frame: 'library' },
  {
    path: '/names',
    page: 'Character Names',
    frame: 'library',
    title: 'Character Names | Quillory',
  },
  { path: '/help', page: 'Help', frame: 'library', title: 'Help | Quillory' },
  { path: '/login', page: 'Sign In', frame: 'library' },
  { path: '/register', page: 'Create Account', frame: 'library' },
  { path: '/forgot-password', page: 'Forgot Password', frame: 'library' },
  { path: '/reset-password', page: 'Reset Password', frame: 'library' },
  { path: '/verify-email', page: 'Verify Email', frame: 'plain' },
  { path: '/check-email', page: 'Check Email', frame: 'plain' },
  { path: '/account', page: 'Account', frame: 'library' },
  { path: '/coming-soon', page: 'Coming Soon', frame: 'plain' },
];

export const DEFAULT_TITLE = 'Quillory';
export const NOT_FOUND_TITLE = '404: This page could not be found.';

/** "/lifecycle" and "/lifecycle/<stage>" are old addresses of the Story Atlas. */
export function lifecycleRedirect(pathname: string): string | null {
  if (pathname === '/lifecycle' || pathname === '/lifecycle/') return '/quillory';
  const match = /^\/lifecycle\/([^/]+)\/?$/.exec(pathname);
  return match ? `/quillory/${match[1]}` : null;
}
