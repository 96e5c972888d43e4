// Work that can wait for a pause: run when the page is idle, or after `timeoutMs` at the latest.

/** Runs `run` once the page is idle (at most `timeoutMs` later); returns a cancel function. */
export function whenIdle(run: () => void, timeoutMs: number): () => void {
  if (typeof requestIdleCallback !== 'function') {
    const timer = setTimeout(run, 0);
    return () => clearTimeout(timer);
  }
  const handle = requestIdleCallback(run, { timeout: timeoutMs });
  return () => cancelIdleCallback(handle);
}
