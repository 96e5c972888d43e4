// How an announced version relates to the running one: newer at all, and whether it is far
// enough ahead that this version is no longer supported.

export type VersionTriple = readonly [major: number, minor: number, patch: number];

/** "1.5" → [1, 5, 0]; a part that is missing or not a number counts as 0. */
export function parseVersion(version: string): VersionTriple {
  const parts = version.split('.').map((part) => {
    const n = Number.parseInt(part, 10);
    return Number.isFinite(n) ? n : 0;
  });
  return [parts[0] ?? 0, parts[1] ?? 0, parts[2] ?? 0];
}

/** Major, then minor, then patch: the first part that differs decides. */
export function isNewer(latest: string, current: string): boolean {
  const a = parseVersion(latest);
  const b = parseVersion(current);
  for (let i = 0; i < 3; i++) {
    if (a[i] !== b[i]) return a[i] > b[i];
  }
  return false;
}

/**
 * A greater major or minor, or a patch more than one ahead. Each part is compared on its own,
 * so only meaningful for a version that is already newer.
 */
export function isRequired(latest: string, current: string): boolean {
  const [aMajor, aMinor, aPatch] = parseVersion(latest);
  const [bMajor, bMinor, bPatch] = parseVersion(current);
  return aMajor > bMajor || aMinor > bMinor || aPatch - bPatch > 1;
}

export type UpdateNotice =
  { kind: 'none' } | { kind: 'banner' | 'required'; latest: string; downloadUrl: string };

/** What to show for an answer of the version endpoint; anything unexpected shows nothing. */
export function updateNoticeFor(answer: unknown, current: string): UpdateNotice {
  if (typeof answer !== 'object' || answer === null) return { kind: 'none' };
  const { version, downloadUrl } = answer as { version?: unknown; downloadUrl?: unknown };
  if (typeof version !== 'string' || version === '' || !isNewer(version, current)) {
    return { kind: 'none' };
  }
  return {
    kind: isRequired(version, current) ? 'required' : 'banner',
    latest: version,
    downloadUrl: typeof downloadUrl === 'string' ? downloadUrl : '',
  };
}
