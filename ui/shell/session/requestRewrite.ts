// Sends the interface's "/api/…" requests to the content service with the session: the page's
// own origin serves only embedded files, so a relative API path would never reach the service.

export const AUTH_TOKEN_KEY = 'auth-token';

type Fetch = typeof fetch;
type PatchedFetch = Fetch & { __desktopPatched?: boolean };

export interface RewriteOptions {
  baseUrl: string;
  /** The stored session token at the moment a request starts, or null. */
  readToken: () => string | null;
}

/** The URL exactly as the caller wrote it, when it is a string or URL; null for a Request. */
function writtenUrl(input: RequestInfo | URL): string | null {
  if (typeof input === 'string') return input;
  if (input instanceof URL) return input.href;
  return null;
}

/** Wraps `original` so that "/api/" requests go to the service with token and cookies. */
export function rewritingFetch(original: Fetch, options: RewriteOptions): Fetch {
  return (input: RequestInfo | URL, init?: RequestInit) => {
    const url = writtenUrl(input);
    if (url === null || !url.startsWith('/api/')) return original(input, init);
    const headers = new Headers(init?.headers);
    const token = options.readToken();
    if (token && !headers.has('Authorization')) headers.set('Authorization', `Bearer ${token}`);
    return original(options.baseUrl + url, { ...init, headers, credentials: 'include' });
  };
}

/** Installs the rewrite on the page's fetch once; a second call leaves it as it is. */
export function installRequestRewrite(target: { fetch: Fetch }, options: RewriteOptions): void {
  if ((target.fetch as PatchedFetch).__desktopPatched) return;
  const patched: PatchedFetch = rewritingFetch(target.fetch.bind(target), options);
  patched.__desktopPatched = true;
  target.fetch = patched;
}
