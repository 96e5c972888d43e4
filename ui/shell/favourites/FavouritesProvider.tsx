// The writer's favourite technique cards and favourite psych cards, as two context services of
// the same shape over different keys.
import { createContext, useContext, useMemo } from 'react';
import type { ReactNode } from 'react';
import type { CardKey } from './idList';
import { useStoredIdSet } from './useStoredIdSet';

export const FAVOURITES_KEY = 'mrw-favourites';
export const PSYCH_FAVOURITES_KEY = 'mrw-psych-favourites';

export interface FavouritesContextValue {
  favourites: readonly CardKey[];
  favouriteCount: number;
  isHydrated: boolean;
  isFavourite(id: CardKey): boolean;
  toggleFavourite(id: CardKey): void;
  clearFavourites(): void;
}

export interface PsychFavouritesContextValue {
  psychFavourites: readonly CardKey[];
  psychFavouriteCount: number;
  isHydrated: boolean;
  isPsychFavourite(id: CardKey): boolean;
  togglePsychFavourite(id: CardKey): void;
  clearPsychFavourites(): void;
}

const nothing = () => undefined;

const FavouritesContext = createContext<FavouritesContextValue>({
  favourites: [],
  favouriteCount: 0,
  isHydrated: false,
  isFavourite: () => false,
  toggleFavourite: nothing,
  clearFavourites: nothing,
});

const PsychFavouritesContext = createContext<PsychFavouritesContextValue>({
  psychFavourites: [],
  psychFavouriteCount: 0,
  isHydrated: false,
  isPsychFavourite: () => false,
  togglePsychFavourite: nothing,
  clearPsychFavourites: nothing,
});

export function FavouritesProvider({ children }: { children: ReactNode }) {
  const set = useStoredIdSet(FAVOURITES_KEY);
  const value = useMemo<FavouritesContextValue>(
    () => ({
      favourites: set.ids,
      favouriteCount: set.ids.length,
      isHydrated: set.isHydrated,
      isFavourite: set.has,
      toggleFavourite: set.toggle,
      clearFavourites: set.clear,
    }),
    [set],
  );
  return <FavouritesContext.Provider value={value}>{children}</FavouritesContext.Provider>;
}

export function PsychFavouritesProvider({ children }: { children: ReactNode }) {
  const set = useStoredIdSet(PSYCH_FAVOURITES_KEY);
  const value = useMemo<PsychFavouritesContextValue>(
    () => ({
      psychFavourites: set.ids,
      psychFavouriteCount: set.ids.length,
      isHydrated: set.isHydrated,
      isPsychFavourite: set.has,
      togglePsychFavourite: set.toggle,
      clearPsychFavourites: set.clear,
    }),
    [set],
  );
  return (
    <PsychFavouritesContext.Provider value={value}>{children}</PsychFavouritesContext.Provider>
  );
}

export function useFavourites(): FavouritesContextValue {
  return useContext(FavouritesContext);
}

export function usePsychFavourites(): PsychFavouritesContextValue {
  return useContext(PsychFavouritesContext);
}
