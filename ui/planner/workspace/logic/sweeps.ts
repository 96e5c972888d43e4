// Which working-storage entries to remove when a project is discarded or the store is tidied.
// Pure: callers pass the current keys and remove what these functions name. Only keys a project
// owns are ever named: its records and view entries (from the record table), its boards' older
// photo copies and revision histories. Every other key — the workspace's own, favourites, the
// theme, whatever another feature keeps — is left alone.
import {
  boardFiles,
  historyKey,
  projectFiles,
  projectKeyPrefixes,
  projectKeys,
  proseFiles,
} from '../../model';

const SLOT_PHOTOS_PREFIX = 'mrw-slotphotos-v1-';
const STACK_PHOTOS_PREFIX = 'mrw-stackphotos-v1-';
const HISTORY_PREFIX = 'history_v1_';
const BOARD_PREFIXES = [SLOT_PHOTOS_PREFIX, STACK_PHOTOS_PREFIX] as const;

/** The keys of a project that is being replaced or closed. */
export function discardProjectKeys(namespace: string, boardIds: readonly string[]): string[] {
  const keys = projectKeys(namespace);
  for (const id of boardIds) {
    keys.push(SLOT_PHOTOS_PREFIX + id, STACK_PHOTOS_PREFIX + id, historyKey(namespace, id));
  }
  return keys;
}

/** The namespaces or board ids a project-owned key belongs to; null for any other key. */
function owners(key: string, prefixes: readonly string[]): string[] | null {
  if (key.startsWith(HISTORY_PREFIX)) {
    const rest = key.slice(HISTORY_PREFIX.length);
    const split = rest.indexOf('_');
    return split < 0 ? [rest] : [rest.slice(0, split), rest.slice(split + 1)];
  }
  const prefix = prefixes.find((p) => key.startsWith(p));
  return prefix === undefined ? null : [key.slice(prefix.length)];
}

/**
 * Stray keys: project-owned keys of projects other than the kept one. A key survives when it
 * belongs to the kept namespace or a kept board id.
 */
export function strayKeys(
  keys: readonly string[],
  keepNamespace: string | null,
  keepBoardIds: readonly string[],
): string[] {
  const prefixes = [...projectKeyPrefixes(), ...BOARD_PREFIXES];
  const keeps = new Set([...(keepNamespace ? [keepNamespace] : []), ...keepBoardIds]);
  keeps.delete('');
  return keys.filter((key) => {
    const of = owners(key, prefixes);
    return of !== null && !of.some((owner) => keeps.has(owner));
  });
}

/** Older local copies of photo arrays whose board is no longer in the project. */
export function strayPhotoKeys(keys: readonly string[], boardIds: readonly string[]): string[] {
  const ids = new Set(boardIds);
  return keys.filter((key) => {
    const prefix = BOARD_PREFIXES.find((p) => key.startsWith(p));
    return prefix !== undefined && !ids.has(key.slice(prefix.length));
  });
}

/** Revision histories ("history_v1_" + ns + "_" + board) of boards the registry no longer has. */
export function orphanHistoryKeys(keys: readonly string[], boardIds: readonly string[]): string[] {
  const ids = new Set(boardIds);
  return keys.filter((key) => key.startsWith(HISTORY_PREFIX) && !ids.has(key.split('_')[3] ?? ''));
}

/**
 * The application-data files of a project that is being replaced, except those the project put
 * in its place still uses: its records' files (named by its first board) and each board's
 * photos, stack notes and prose.
 */
export function discardProjectFileNames(
  boardIds: readonly string[],
  keepBoardIds: readonly string[],
): string[] {
  const kept = new Set(keepBoardIds);
  const files: string[] = [];
  const namespace = boardIds[0];
  if (namespace !== undefined && !kept.has(namespace)) {
    files.push(...Object.values(projectFiles(namespace)));
  }
  for (const id of boardIds) {
    if (kept.has(id)) continue;
    files.push(...Object.values(boardFiles(id)), ...Object.values(proseFiles(id)));
  }
  return files;
}
