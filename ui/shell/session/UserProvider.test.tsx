// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { AUTH_TOKEN_KEY } from './requestRewrite';
import { UserProvider, useUser } from './UserProvider';
import type { UserContextValue } from './UserProvider';

beforeAll(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
});
afterEach(() => {
  vi.unstubAllGlobals();
  localStorage.clear();
});

const ADA = { id: 1, name: 'Ada', email: 'ada@example.test', createdAt: '2024-01-01T00:00:00Z' };

/** A fetch whose answers the test releases one by one, recording what was asked. */
function scriptedFetch() {
  const calls: Array<{ url: string; method: string; answer(body: string): void; fail(): void }> =
    [];
  const fake = vi.fn(
    (url: string, init?: RequestInit) =>
      new Promise<Response>((resolve, reject) => {
        calls.push({
          url,
          method: init?.method ?? 'GET',
          answer: (body) => resolve(new Response(body)),
          fail: () => reject(new TypeError('Failed to fetch')),
        });
      }),
  );
  vi.stubGlobal('fetch', fake);
  return calls;
}

function mount() {
  const seen: { current: UserContextValue | null } = { current: null };
  function Probe() {
    seen.current = useUser();
    return null;
  }
  const root = createRoot(document.createElement('div'));
  act(() =>
    root.render(
      <UserProvider>
        <Probe />
      </UserProvider>,
    ),
  );
  return { seen: () => seen.current!, unmount: () => act(() => root.unmount()) };
}

const settle = () => act(() => new Promise((r) => setTimeout(r, 0)));

describe('user service', () => {
  it.each([
    [JSON.stringify({ user: ADA }), { name: 'Ada', email: 'ada@example.test' }],
    [JSON.stringify({ user: null }), null],
    [JSON.stringify({ user: { name: 'No address' } }), null],
    ['<html>not json</html>', null],
  ])('loads the user once from %s', async (body, expected) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const calls = scriptedFetch();
    const { seen, unmount } = mount();
    expect(seen().isLoading).toBe(true);
    expect(calls.map((c) => c.url)).toEqual(['/api/auth/me']);
    calls[0].answer(body);
    await settle();
    expect(seen().user).toEqual(expected);
    expect(seen().isLoading).toBe(false);
    unmount();
  });

  it('signs out only once the service has been reached, and a late answer cannot undo it', async () => {
    localStorage.setItem(AUTH_TOKEN_KEY, 'secret-token');
    const calls = scriptedFetch();
    const { seen, unmount } = mount();
    calls[0].answer(JSON.stringify({ user: ADA }));
    await settle();

    // Unreachable: nothing is cleared and the caller hears of it.
    let first: Promise<void> = Promise.resolve();
    act(() => {
      first = seen().logout();
    });
    calls[1].fail();
    await expect(first).rejects.toThrow();
    expect(localStorage.getItem(AUTH_TOKEN_KEY)).toBe('secret-token');
    expect(seen().user?.email).toBe('ada@example.test');

    // A refresh still in flight when the sign-out lands must not bring the user back.
    act(() => void seen().refresh());
    let second: Promise<void> = Promise.resolve();
    act(() => {
      second = seen().logout();
    });
    expect(calls.slice(2).map((c) => `${c.method} ${c.url}`)).toEqual([
      'GET /api/auth/me',
      'POST /api/auth/logout',
    ]);
    calls[3].answer('{"success":true}');
    await act(() => second);
    calls[2].answer(JSON.stringify({ user: ADA }));
    await settle();
    expect(seen().user).toBeNull();
    expect(localStorage.getItem(AUTH_TOKEN_KEY)).toBeNull();
    unmount();
  });
});
