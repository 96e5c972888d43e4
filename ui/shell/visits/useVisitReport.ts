// Reports each page visit to the content service once per distinct route change.
import { useEffect, useRef } from 'react';
import { useLocation } from 'react-router-dom';
import { contentUrl } from '../config';
import { shouldReportVisit } from './visitFilter';

export function reportVisit(path: string): void {
  // The absolute address keeps the request out of the session rewrite: no bearer token, only
  // the service's cookies.
  fetch(contentUrl('/api/track-visit'), {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ page: path }),
    credentials: 'include',
    keepalive: true,
  }).catch(() => undefined);
}

export function useVisitReport(): void {
  const { pathname } = useLocation();
  const lastReported = useRef<string | null>(null);
  useEffect(() => {
    if (!shouldReportVisit(pathname, lastReported.current)) return;
    lastReported.current = pathname;
    reportVisit(pathname);
  }, [pathname]);
}
