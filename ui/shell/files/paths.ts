// Small pure helpers of the host file services: panel results, path segments, base64.

/** A panel's answer as one path; anything else (cancel, several paths) counts as cancelled. */
export function singlePath(chosen: unknown): string | null {
  if (typeof chosen === 'string') return chosen === '' ? null : chosen;
  if (Array.isArray(chosen) && chosen.length === 1 && typeof chosen[0] === 'string') {
    return chosen[0] === '' ? null : chosen[0];
  }
  return null;
}

/** The last segment of a path, or the whole path when it has no "/". */
export function fileNameOf(path: string): string {
  const slash = path.lastIndexOf('/');
  return slash < 0 ? path : path.slice(slash + 1);
}

/** True for a bare file name: nothing that could climb out of, or into, another directory. */
export function isPlainFileName(name: string): boolean {
  return (
    name !== '' &&
    name !== '.' &&
    name !== '..' &&
    !name.includes('/') &&
    !name.includes('\\') &&
    !name.includes('\0')
  );
}

export function joinPath(dir: string, name: string): string {
  return dir.endsWith('/') ? dir + name : `${dir}/${name}`;
}

export function bytesToBase64(bytes: Uint8Array): string {
  let binary = '';
  const chunk = 0x8000;
  for (let i = 0; i < bytes.length; i += chunk) {
    binary += String.fromCharCode(...bytes.subarray(i, i + chunk));
  }
  return btoa(binary);
}
