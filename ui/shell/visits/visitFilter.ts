// Which route changes are reported as page visits: not a repeat of the last one reported, and
// nothing under the service's own or the web framework's internal paths.

const UNREPORTED_PREFIXES = ['/admin', '/api', '/_next'] as const;

export function shouldReportVisit(path: string, lastReported: string | null): boolean {
  if (path === lastReported) return false;
  return !UNREPORTED_PREFIXES.some((prefix) => path.startsWith(prefix));
}
