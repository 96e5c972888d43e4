// @vitest-environment jsdom
import { act, useLayoutEffect } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { FAVOURITES_KEY, FavouritesProvider, useFavourites } from './FavouritesProvider';
import type { FavouritesContextValue } from './FavouritesProvider';
import { parseIdList, toggleId } from './idList';

beforeAll(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
});
afterEach(() => localStorage.clear());

describe('id list', () => {
  it.each([
    [null, []],
    ['[3,1,2]', [3, 1, 2]],
    ['[3,3,"a",null,{}]', [3, 'a']],
    ['{"ids":[1]}', []],
    ['not json', []],
  ])('reads %j as %j', (text, ids) => {
    expect(parseIdList(text)).toEqual(ids);
  });

  it('toggling twice keeps the members but moves the id to the end', () => {
    const once = toggleId([4, 7, 9], 7);
    expect(once).toEqual([4, 9]);
    expect(toggleId(once, 7)).toEqual([4, 9, 7]);
  });
});

/** Renders the provider; `early` runs before the stored list has been read. */
function mount(early?: (f: FavouritesContextValue) => void) {
  const seen: { current: FavouritesContextValue | null } = { current: null };
  function Probe() {
    const favourites = useFavourites();
    seen.current = favourites;
    // Layout effects run before the provider's (passive) hydration effect.
    useLayoutEffect(() => early?.(favourites), []); // eslint-disable-line react-hooks/exhaustive-deps
    return null;
  }
  const root = createRoot(document.createElement('div'));
  act(() =>
    root.render(
      <FavouritesProvider>
        <Probe />
      </FavouritesProvider>,
    ),
  );
  return { seen, unmount: () => act(() => root.unmount()) };
}

describe('favourites store', () => {
  it('does not let a toggle made before hydration overwrite the stored list', () => {
    localStorage.setItem(FAVOURITES_KEY, '[12,5]');
    const { seen, unmount } = mount((f) => f.toggleFavourite(99));
    expect(localStorage.getItem(FAVOURITES_KEY)).toBe('[12,5]');
    expect(seen.current?.isHydrated).toBe(true);
    expect(seen.current?.favourites).toEqual([12, 5]);
    unmount();
  });

  it('writes every change in insertion order once hydrated', () => {
    localStorage.setItem(FAVOURITES_KEY, '[12,5]');
    const { seen, unmount } = mount();
    act(() => seen.current!.toggleFavourite(8));
    act(() => seen.current!.toggleFavourite(12));
    expect(localStorage.getItem(FAVOURITES_KEY)).toBe('[5,8]');
    expect(seen.current!.favouriteCount).toBe(2);
    expect(seen.current!.isFavourite(8)).toBe(true);
    expect(seen.current!.isFavourite(12)).toBe(false);
    act(() => seen.current!.clearFavourites());
    expect(localStorage.getItem(FAVOURITES_KEY)).toBe('[]');
    unmount();
  });

  it('starts empty over an unreadable stored list', () => {
    localStorage.setItem(FAVOURITES_KEY, '{broken');
    const { seen, unmount } = mount();
    expect(seen.current?.favourites).toEqual([]);
    expect(seen.current?.isHydrated).toBe(true);
    unmount();
  });
});
