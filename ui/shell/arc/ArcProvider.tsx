// Which boards and slots of the saved registry use a card. Built once the page is first idle, and
// rebuilt when another window (the dashboard) changes storage and after every registry write of
// the planner. The planner owns the registry's storage key; the application names it here, so the
// shell stays free of the planner's code.
import { createContext, useCallback, useContext, useEffect, useMemo, useState } from 'react';
import type { ReactNode } from 'react';
import { whenIdle } from '../../platform/idle';
import { onStorageChangedElsewhere, readStorage } from '../../platform/storage';
import { buildUsageIndex } from './usageIndex';
import type { CardId, UsageIndex, UsageRecord } from './usageIndex';

export const ARC_UPDATED_EVENT = 'arc-updated';

/** How long the index waits after a registry write before it reads the registry again. */
const REBUILD_DELAY_MS = 250;
/** The longest the first build waits for the page to be idle. */
const FIRST_BUILD_WAIT_MS = 2000;

export interface ArcContextValue {
  getUsages(cardId: CardId): readonly UsageRecord[];
}

const none: readonly UsageRecord[] = [];
const ArcContext = createContext<ArcContextValue>({ getUsages: () => none });

export function ArcProvider({
  registryKey,
  children,
}: {
  /** The storage key under which the planner saves its registry of boards. */
  registryKey: string;
  children: ReactNode;
}) {
  const [index, setIndex] = useState<UsageIndex>(() => new Map());

  useEffect(() => {
    const rebuild = () => setIndex(buildUsageIndex(readStorage(registryKey)));
    // The first build waits for a pause: at start-up the page has a window to draw (and perhaps a
    // project to open) before it reads a registry that may be megabytes long.
    const stopFirst = whenIdle(rebuild, FIRST_BUILD_WAIT_MS);
    // The registry is written on every edit and can be megabytes long: reading it again after a
    // burst of edits, once the board has drawn them, keeps each edit from paying for a parse.
    let timer: ReturnType<typeof setTimeout> | null = null;
    const rebuildSoon = () => {
      if (timer) clearTimeout(timer);
      timer = setTimeout(() => {
        timer = null;
        rebuild();
      }, REBUILD_DELAY_MS);
    };
    // Other keys change often (notes every few hundred milliseconds) and cannot move a card;
    // a null key means the whole store was cleared.
    const stopStorage = onStorageChangedElsewhere((key) => {
      if (key === null || key === registryKey) rebuildSoon();
    });
    window.addEventListener(ARC_UPDATED_EVENT, rebuildSoon);
    return () => {
      stopFirst();
      if (timer) clearTimeout(timer);
      stopStorage();
      window.removeEventListener(ARC_UPDATED_EVENT, rebuildSoon);
    };
  }, [registryKey]);

  const getUsages = useCallback((cardId: CardId) => index.get(cardId) ?? none, [index]);
  const value = useMemo(() => ({ getUsages }), [getUsages]);
  return <ArcContext.Provider value={value}>{children}</ArcContext.Provider>;
}

export function useArcContext(): ArcContextValue {
  return useContext(ArcContext);
}
