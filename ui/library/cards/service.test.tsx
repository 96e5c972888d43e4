// @vitest-environment jsdom
// The record cache and the request hooks: one request per id, failures retried later, 401 told
// apart, and an answer for an earlier request never shown for the current one.
import { act, useLayoutEffect } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { fetchTechnique, forgetTechniques, useServiceData, useTechnique } from './service';
import type { Loadable } from './service';

beforeAll(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
});
afterEach(() => {
  vi.unstubAllGlobals();
  forgetTechniques();
});

function reply(status: number, body: unknown): Response {
  return new Response(JSON.stringify(body), { status });
}

/** A fetch whose answers the test releases by path, in any order. */
function heldFetch() {
  const waiting = new Map<string, (response: Response) => void>();
  const calls: string[] = [];
  const fetch = vi.fn((path: string) => {
    calls.push(path);
    return new Promise<Response>((resolve) => waiting.set(path, resolve));
  });
  vi.stubGlobal('fetch', fetch);
  return {
    calls,
    release: async (path: string, response: Response) => {
      await act(async () => {
        waiting.get(path)!(response);
        await new Promise((r) => setTimeout(r, 0));
      });
    },
  };
}

describe('technique cache', () => {
  it('asks the service once per id, however many ask at once or later', async () => {
    const fetch = vi.fn(async () => reply(200, { data: { id: 7, name: 'Seven' } }));
    vi.stubGlobal('fetch', fetch);
    const [a, b] = await Promise.all([fetchTechnique(7), fetchTechnique(7)]);
    const c = await fetchTechnique(7);
    expect(fetch).toHaveBeenCalledTimes(1);
    expect(fetch).toHaveBeenCalledWith('/api/techniques/7');
    for (const answer of [a, b, c]) expect(answer).toMatchObject({ value: { name: 'Seven' } });
  });

  it('forgets a failure so the next view tries again', async () => {
    const fetch = vi
      .fn()
      .mockRejectedValueOnce(new TypeError('offline'))
      .mockResolvedValueOnce(reply(200, { data: { id: 7, name: 'Seven' } }));
    vi.stubGlobal('fetch', fetch);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(await fetchTechnique(7)).toEqual({ status: 'failed' });
    expect(await fetchTechnique(7)).toMatchObject({ status: 'ok' });
  });

  it.each([
    [401, { status: 'unauthorised' }],
    [500, { status: 'failed' }],
  ])('tells an answer %i apart', async (status, answer) => {
    vi.stubGlobal(
      'fetch',
      vi.fn(async () => reply(status, {})),
    );
    expect(await fetchTechnique(3)).toEqual(answer);
  });

  it.each([[0], [-4], [2.5], [Number.NaN]])('puts no id %d into a path', async (id) => {
    const fetch = vi.fn();
    vi.stubGlobal('fetch', fetch);
    expect(await fetchTechnique(id)).toEqual({ status: 'failed' });
    expect(fetch).not.toHaveBeenCalled();
  });
});

function render<T>(use: (arg: T) => Loadable<unknown>, first: T) {
  const seen: Loadable<unknown>[] = [];
  function Probe({ arg }: { arg: T }) {
    const value = use(arg);
    useLayoutEffect(() => {
      seen.push(value);
    });
    return null;
  }
  const root = createRoot(document.createElement('div'));
  act(() => root.render(<Probe arg={first} />));
  return {
    seen,
    last: () => seen[seen.length - 1],
    rerender: (arg: T) => act(() => root.render(<Probe arg={arg} />)),
  };
}

describe('late answers', () => {
  it('a list answer for an earlier path is dropped', async () => {
    const held = heldFetch();
    const view = render<string>((path) => useServiceData(path, (body) => body), '/api/a');
    view.rerender('/api/b');
    await held.release('/api/b', reply(200, 'B'));
    expect(view.last()).toEqual({ status: 'ok', value: 'B' });
    await held.release('/api/a', reply(200, 'A'));
    expect(view.last()).toEqual({ status: 'ok', value: 'B' });
    expect(view.seen).not.toContainEqual({ status: 'ok', value: 'A' });
  });

  it('the viewer shows the new id only, loading until it arrives', async () => {
    const held = heldFetch();
    const view = render<number>((id) => useTechnique(id), 1);
    view.rerender(2);
    await held.release('/api/techniques/1', reply(200, { data: { id: 1, name: 'One' } }));
    expect(view.last()).toEqual({ status: 'loading' });
    await held.release('/api/techniques/2', reply(200, { data: { id: 2, name: 'Two' } }));
    expect(view.last()).toMatchObject({ status: 'ok', value: { id: 2 } });
    expect(held.calls).toEqual(['/api/techniques/1', '/api/techniques/2']);
  });
});
