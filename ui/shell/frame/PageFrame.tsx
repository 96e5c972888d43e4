// What the shell draws around a page: the header and the footer, as the route asks.
import type { ReactNode } from 'react';
import { NavHeader } from '../header/NavHeader';
import type { PageFrameKind } from '../routes';
import { Footer } from './Footer';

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
