// An ordered id set mirrored to one local-storage key. The stored list is read after the first
// render; until then nothing is written, so a toggle made while the page is still starting can
// never replace what the writer saved earlier.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { readStorage, writeStorageJson } from '../../platform/storage';
import { parseIdList, toggleId } from './idList';
import type { CardKey } from './idList';

export interface StoredIdSet {
  ids: readonly CardKey[];
  isHydrated: boolean;
  has(id: CardKey): boolean;
  toggle(id: CardKey): void;
  clear(): void;
}

export function useStoredIdSet(key: string): StoredIdSet {
  const [ids, setIds] = useState<readonly CardKey[]>([]);
  const [isHydrated, setHydrated] = useState(false);
  const current = useRef<readonly CardKey[]>(ids);
  const hydrated = useRef(false);

  useEffect(() => {
    const stored = parseIdList(readStorage(key));
    current.current = stored;
    hydrated.current = true;
    setIds(stored);
    setHydrated(true);
  }, [key]);

  const commit = useCallback(
    (next: readonly CardKey[]) => {
      current.current = next;
      setIds(next);
      // A failed write leaves the set in memory as the writer left it.
      if (hydrated.current) writeStorageJson(key, next);
    },
    [key],
  );

  const toggle = useCallback((id: CardKey) => commit(toggleId(current.current, id)), [commit]);
  const clear = useCallback(() => commit([]), [commit]);

  return useMemo(() => {
    const members = new Set(ids);
    return { ids, isHydrated, has: (id: CardKey) => members.has(id), toggle, clear };
  }, [ids, isHydrated, toggle, clear]);
}
