// @vitest-environment jsdom
// The Favourites page's states against a stubbed service: signed out (401), empty, and loaded.
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { MemoryRouter } from 'react-router-dom';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { FAVOURITES_KEY, FavouritesProvider } from '../../shell';
import { FavouritesPage } from './FavouritesPage';

beforeAll(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
});
afterEach(() => {
  vi.unstubAllGlobals();
  localStorage.clear();
  document.body.innerHTML = '';
});

async function show(favourites: unknown[], answer: (id: number) => Response, path = '/favourites') {
  localStorage.setItem(FAVOURITES_KEY, JSON.stringify(favourites));
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string) => answer(Number(url.split('/').pop()))),
  );
  const host = document.createElement('div');
  document.body.append(host);
  const root = createRoot(host);
  await act(async () => {
    root.render(
      <MemoryRouter initialEntries={[path]}>
        <FavouritesProvider>
          <FavouritesPage />
        </FavouritesProvider>
      </MemoryRouter>,
    );
    await new Promise((r) => setTimeout(r, 20));
  });
  return host;
}

const record = (id: number, categoryName: string, storyStage: string) =>
  new Response(
    JSON.stringify({ data: { id, name: `Technique ${id}`, categoryName, storyStage } }),
    { status: 200 },
  );

describe('favourites page', () => {
  it('asks a signed-out writer to sign in and come back', async () => {
    const host = await show([4, 9], () => new Response('{}', { status: 401 }));
    expect(host.textContent).toContain('You need to be logged in to view your favourites.');
    const link = [...host.querySelectorAll('a')].find((a) => a.textContent === 'Sign In');
    expect(link?.getAttribute('href')).toBe('/login?redirect=%2Ffavourites');
  });

  it('offers the archive when nothing is hearted, and the planner when it came from there', async () => {
    const host = await show([], () => record(1, 'Irony', 'Structure'), '/favourites?from=planner');
    expect(host.textContent).toContain('You haven’t hearted any techniques yet.');
    const hrefs = [...host.querySelectorAll('a')].map((a) => [
      a.textContent,
      a.getAttribute('href'),
    ]);
    expect(hrefs).toEqual([
      ['← Back to Planner', '/planner'],
      ['Browse the Archive', '/archive'],
    ]);
  });

  it('counts the hearted techniques and heads each group with its category and stage', async () => {
    // A string id left by an older version is no technique and is never put into a path.
    const host = await show([4, 9, 'x'], (id) =>
      id === 4 ? record(4, 'Irony', 'Polishing') : record(9, 'Irony', 'Structure'),
    );
    expect(host.querySelector('.lib-lede')?.textContent).toBe('2 saved techniques');
    expect([...host.querySelectorAll('.lib-fav-head')].map((h) => h.textContent)).toEqual([
      'IronyStructure',
      'IronyPolishing',
    ]);
    expect(
      (fetch as unknown as { mock: { calls: unknown[][] } }).mock.calls.map((c) => c[0]),
    ).toEqual(['/api/techniques/4', '/api/techniques/9']);
  });
});
