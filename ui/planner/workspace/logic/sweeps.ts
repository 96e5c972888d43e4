// Which working-storage entries to remove when a project is discarded or the store is tidied.
// Pure: callers pass the current keys and remove what these functions name.
import { historyKey, projectStorageKeys } from '../../model';

/** The per-project record keys a discarded project leaves behind (fourteen prefixes). */
const DISCARDED_PROJECT_PREFIXES = [
  'mrw-char-profiles-v1-',
  'mrw-char-notes-v1-',
  'mrw-loc-profiles-v1-',
  'mrw-char-photos-v1-',
  'mrw-char-bios-v1-',
  'mrw-char-facts-v1-',
  'mrw-char-backstory-v1-',
  'mrw-extra-chars-v1-',
  'mrw-extra-locs-v1-',
  'mrw-char-order-v1-',
  'pp_v1_',
  'mrw-cmm-v1-',
  'mrw-reltree-v1-',
  'mrw-story-questions-v1-',
] as const;

/** Keys that hold the workspace itself rather than any one project's data. */
export const FIXED_KEYS: ReadonlySet<string> = new Set([
  'mrw-planners-v1',
  'mrw-snapshots-v1',
  'mrw-fav-order-v1',
  'mrw-custom-templates-v1',
  'mrw-chapter-view-v1',
  'mrw-project-closed',
]);

const STRAY_PREFIXES = ['mrw-', 'pp_v1_', 'history_v1_'] as const;
const SLOT_PHOTOS_PREFIX = 'mrw-slotphotos-v1-';
const STACK_PHOTOS_PREFIX = 'mrw-stackphotos-v1-';

/** The keys of a project that is being replaced or closed. */
export function discardProjectKeys(namespace: string, boardIds: readonly string[]): string[] {
  const keys: string[] = DISCARDED_PROJECT_PREFIXES.map((prefix) => prefix + namespace);
  for (const id of boardIds) {
    keys.push(SLOT_PHOTOS_PREFIX + id, STACK_PHOTOS_PREFIX + id, historyKey(namespace, id));
  }
  return keys;
}

/**
 * Stray keys: working-storage keys of projects other than the kept one. A key survives when it
 * is fixed, or names the kept namespace or a kept board id.
 */
export function strayKeys(
  keys: readonly string[],
  keepNamespace: string | null,
  keepBoardIds: readonly string[],
): string[] {
  const keeps = [...(keepNamespace ? [keepNamespace] : []), ...keepBoardIds].filter(
    (keep) => keep !== '',
  );
  return keys.filter(
    (key) =>
      STRAY_PREFIXES.some((prefix) => key.startsWith(prefix)) &&
      !FIXED_KEYS.has(key) &&
      !keeps.some((keep) => key.includes(keep)),
  );
}

/** Older local copies of photo arrays whose board is no longer in the project. */
export function strayPhotoKeys(keys: readonly string[], boardIds: readonly string[]): string[] {
  const ids = new Set(boardIds);
  return keys.filter((key) => {
    const prefix = key.startsWith(SLOT_PHOTOS_PREFIX)
      ? SLOT_PHOTOS_PREFIX
      : key.startsWith(STACK_PHOTOS_PREFIX)
        ? STACK_PHOTOS_PREFIX
        : null;
    return prefix !== null && !ids.has(key.slice(prefix.length));
  });
}

/** Revision histories ("history_v1_" + ns + "_" + board) of boards the registry no longer has. */
export function orphanHistoryKeys(keys: readonly string[], boardIds: readonly string[]): string[] {
  const ids = new Set(boardIds);
  return keys.filter((key) => key.startsWith('history_v1_') && !ids.has(key.split('_')[3] ?? ''));
}

/** Every per-project record key of a namespace, for resets that empty the records. */
export function projectRecordKeys(namespace: string): string[] {
  return Object.values(projectStorageKeys(namespace));
}
