// Pages of the sign-in flow hand the `redirect` query key on to each other, so the writer still
// lands where they were going after registering or verifying first.

export function withRedirect(path: string, redirect: string | null): string {
  return redirect ? `${path}?redirect=${encodeURIComponent(redirect)}` : path;
}
