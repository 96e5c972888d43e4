// What the shell draws around a page: the header and the footer, as the route asks.
import type { ReactNode } from 'react';
import { NavHeader } from '../header/NavHeader';
import { Footer } from './Footer';

/**
 * - "library": the navigation header above the page and the footer below it;
 * - "plain": the page on the bare background, footer only;
 * - "workspace": the whole window is the page (it brings its own toolbar).
 */
export type PageFrameKind = 'library' | 'plain' | 'workspace';

export function PageFrame({ kind, children }: { kind: PageFrameKind; children: ReactNode }) {
  if (kind === 'workspace') return <>{children}</>;
  return (
    <div className="page-frame">
      {kind === 'library' && <NavHeader />}
      <div className="page-body">{children}</div>
      <Footer />
    </div>
  );
}
