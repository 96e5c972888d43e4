// Names of the working-storage entries and application-data files a project is kept under.

export const REGISTRY_KEY = 'mrw-planners-v1';
export const REGISTRY_FILE = 'mrw-planners-v1.json';
/** The older single-board store: only read, never written. */
export const LEGACY_BOARD_KEY = 'mrw-planner-v3';
export const SNAPSHOTS_KEY = 'mrw-snapshots-v1';
export const CUSTOM_TEMPLATES_KEY = 'mrw-custom-templates-v1';
export const BEAT_SNAPSHOT_PREFIX = 'qyl:snap:';

/** Local-storage keys of one project's records; `ns` is the project namespace (first board id). */
export function projectStorageKeys(ns: string) {
  return {
    charProfiles: `mrw-char-profiles-v1-${ns}`,
    charNotes: `mrw-char-notes-v1-${ns}`,
    locationProfiles: `mrw-loc-profiles-v1-${ns}`,
    charPhotos: `mrw-char-photos-v1-${ns}`,
    charBios: `mrw-char-bios-v1-${ns}`,
    charFacts: `mrw-char-facts-v1-${ns}`,
    charBackstory: `mrw-char-backstory-v1-${ns}`,
    extraChars: `mrw-extra-chars-v1-${ns}`,
    extraLocations: `mrw-extra-locs-v1-${ns}`,
    characterOrder: `mrw-char-order-v1-${ns}`,
    characterPillOrder: `mrw-char-pill-order-v1-${ns}`,
    cmmState: `mrw-cmm-v1-${ns}`,
    charRelTree: `mrw-reltree-v1-${ns}`,
    storyQuestions: `mrw-story-questions-v1-${ns}`,
    plantPayoffs: `pp_v1_${ns}`,
    knowledgeItems: `kn_v1_${ns}`,
  } as const;
}

/** Application-data files of one project's records that are too large for local storage. */
export function projectFiles(ns: string) {
  return {
    locationProfiles: `mrw-loc-profiles-v1-${ns}.json`,
    charPhotos: `mrw-char-photos-v1-${ns}.json`,
  } as const;
}

/** Application-data files of one board. */
export function boardFiles(boardId: string) {
  return {
    slotPhotos: `mrw-slotphotos-v1-${boardId}.json`,
    stackPhotos: `mrw-stackphotos-v1-${boardId}.json`,
    stackNotes: `mrw-stacknotes-v1-${boardId}.json`,
  } as const;
}

/** The revision history key of one board. */
export function historyKey(ns: string, boardId: string): string {
  return `history_v1_${ns}_${boardId}`;
}

export function isBeatSnapshotKey(key: string): boolean {
  return key.startsWith(BEAT_SNAPSHOT_PREFIX) && key.length <= 64;
}
