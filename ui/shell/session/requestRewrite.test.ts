import { describe, expect, it, vi } from 'vitest';
import { installRequestRewrite } from './requestRewrite';

function setup(token: string | null) {
  const calls: Array<[unknown, RequestInit | undefined]> = [];
  const original = vi.fn((input: RequestInfo | URL, init?: RequestInit) => {
    calls.push([input, init]);
    return Promise.resolve(new Response('{}'));
  });
  const target = { fetch: original as unknown as typeof fetch };
  installRequestRewrite(target, { baseUrl: 'http://svc.test', readToken: () => token });
  return { target, calls };
}

describe('request rewrite', () => {
  it('sends "/api/" paths to the service with the token and cookies', async () => {
    const { target, calls } = setup('tok');
    await target.fetch('/api/auth/me', { method: 'GET' });
    const [url, init] = calls[0];
    expect(url).toBe('http://svc.test/api/auth/me');
    expect(init?.credentials).toBe('include');
    expect(new Headers(init?.headers).get('Authorization')).toBe('Bearer tok');
  });

  it.each<HeadersInit>([
    { Authorization: 'Basic abc' },
    { authorization: 'Basic abc' },
    new Headers({ AUTHORIZATION: 'Basic abc' }),
    [['aUtHoRiZaTiOn', 'Basic abc']],
  ])("keeps a caller's own Authorization header given as %j", async (headers) => {
    const { target, calls } = setup('tok');
    await target.fetch('/api/x', { headers });
    expect(new Headers(calls[0][1]?.headers).get('Authorization')).toBe('Basic abc');
  });

  it('reads the token when each request starts, not when the rewrite is installed', async () => {
    let token: string | null = null;
    const calls: Array<RequestInit | undefined> = [];
    const target = {
      fetch: ((_: RequestInfo | URL, init?: RequestInit) => {
        calls.push(init);
        return Promise.resolve(new Response('{}'));
      }) as typeof fetch,
    };
    installRequestRewrite(target, { baseUrl: 'http://svc.test', readToken: () => token });
    await target.fetch('/api/auth/me');
    token = 'after-sign-in';
    await target.fetch('/api/auth/me');
    token = null;
    await target.fetch('/api/auth/me');
    expect(calls.map((init) => new Headers(init?.headers).get('Authorization'))).toEqual([
      null,
      'Bearer after-sign-in',
      null,
    ]);
  });

  it.each(['/apix', '/api', 'http://elsewhere.test/api/x', '/assets/app.js'])(
    'leaves %s unchanged',
    async (url) => {
      const { target, calls } = setup('tok');
      await target.fetch(url);
      expect(calls[0]).toEqual([url, undefined]);
    },
  );

  it('adds no header without a token and installs only once', async () => {
    const { target, calls } = setup(null);
    const first = target.fetch;
    installRequestRewrite(target, { baseUrl: 'http://other.test', readToken: () => 'x' });
    expect(target.fetch).toBe(first);
    await target.fetch('/api/version');
    expect(calls[0][0]).toBe('http://svc.test/api/version');
    expect(new Headers(calls[0][1]?.headers).has('Authorization')).toBe(false);
  });
});
