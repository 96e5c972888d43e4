// Which boards and slots of the saved registry use a card. Rebuilt when the page mounts, when
// another window (the dashboard) changes storage, and after every registry write of the planner.
import { createContext, useCallback, useContext, useEffect, useMemo, useState } from 'react';
import type { ReactNode } from 'react';
import type { CardId } from '../../planner/model';
import { REGISTRY_KEY } from '../../planner/model';
import { onStorageChangedElsewhere, readStorage } from '../../platform/storage';
import { buildUsageIndex } from './usageIndex';
import type { UsageIndex, UsageRecord } from './usageIndex';

export const ARC_UPDATED_EVENT = 'arc-updated';

export interface ArcContextValue {
  getUsages(cardId: CardId): readonly UsageRecord[];
}

const none: readonly UsageRecord[] = [];
const ArcContext = createContext<ArcContextValue>({ getUsages: () => none });

export function ArcProvider({ children }: { children: ReactNode }) {
  const [index, setIndex] = useState<UsageIndex>(() => new Map());

  useEffect(() => {
    const rebuild = () => setIndex(buildUsageIndex(readStorage(REGISTRY_KEY)));
    rebuild();
    // Other keys change often (notes every few hundred milliseconds) and cannot move a card;
    // a null key means the whole store was cleared.
    const stopStorage = onStorageChangedElsewhere((key) => {
      if (key === null || key === REGISTRY_KEY) rebuild();
    });
    window.addEventListener(ARC_UPDATED_EVENT, rebuild);
    return () => {
      stopStorage();
      window.removeEventListener(ARC_UPDATED_EVENT, rebuild);
    };
  }, []);

  const getUsages = useCallback((cardId: CardId) => index.get(cardId) ?? none, [index]);
  const value = useMemo(() => ({ getUsages }), [getUsages]);
  return <ArcContext.Provider value={value}>{children}</ArcContext.Provider>;
}

export function useArcContext(): ArcContextValue {
  return useContext(ArcContext);
}
