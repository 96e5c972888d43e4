// Local storage for the whole interface: the only code that touches window.localStorage. Every
// call survives a missing or refusing store, and a write tells a full store apart from other
// failures, because a full store is the one storage failure the writer is told about.

/** How a write ended: stored, refused because the store is full, or failed for another reason. */
export type StorageWriteResult = 'ok' | 'quota-exceeded' | 'failed';

function store(): Storage | null {
  try {
    return typeof window === 'undefined' ? null : window.localStorage;
  } catch {
    // Reading `localStorage` itself throws when storage is disabled for the origin.
    return null;
  }
}

/**
 * True for the error a store throws when it is full. Browsers disagree on the name and code
 * (Chromium: "QuotaExceededError", code 22; older Firefox: "NS_ERROR_DOM_QUOTA_REACHED", 1014).
 */
export function isQuotaExceededError(error: unknown): boolean {
  if (typeof error !== 'object' || error === null) return false;
  const { name, code } = error as { name?: unknown; code?: unknown };
  return (
    name === 'QuotaExceededError' ||
    name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
    code === 22 ||
    code === 1014
  );
}

/** The stored text, or null when the key is absent or the store cannot be read. */
export function readStorage(key: string): string | null {
  try {
    return store()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** The stored value parsed as JSON, or null when absent, unreadable or not JSON. */
export function readStorageJson(key: string): unknown {
  const text = readStorage(key);
  if (text === null) return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}

export function writeStorage(key: string, value: string): StorageWriteResult {
  const target = store();
  if (!target) return 'failed';
  try {
    target.setItem(key, value);
    return 'ok';
  } catch (error) {
    return isQuotaExceededError(error) ? 'quota-exceeded' : 'failed';
  }
}

export function writeStorageJson(key: string, value: unknown): StorageWriteResult {
  let text: string;
  try {
    text = JSON.stringify(value);
  } catch {
    return 'failed';
  }
  return writeStorage(key, text);
}

/** Removes the key; false when the store could not be reached. */
export function removeStorage(key: string): boolean {
  const target = store();
  if (!target) return false;
  try {
    target.removeItem(key);
    return true;
  } catch {
    return false;
  }
}

/** Every key currently stored (for callers that sweep a prefix); empty when unreadable. */
export function storageKeys(): string[] {
  const target = store();
  if (!target) return [];
  try {
    const keys: string[] = [];
    for (let i = 0; i < target.length; i++) {
      const key = target.key(i);
      if (key !== null) keys.push(key);
    }
    return keys;
  } catch {
    return [];
  }
}

/**
 * Calls `listener` when another window of the application changes the store (the browser's
 * "storage" event; a window never hears its own writes). Returns the unsubscribe function.
 */
export function onStorageChangedElsewhere(listener: (key: string | null) => void): () => void {
  const handler = (event: StorageEvent) => listener(event.key);
  window.addEventListener('storage', handler);
  return () => window.removeEventListener('storage', handler);
}
