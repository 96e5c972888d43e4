// A file the application was asked to open while the planner page was not shown: the shell
// keeps it here and routes to the planner, which opens it when it is shown.
let deferred: string | null = null;

export function deferFileUrl(url: string): void {
  deferred = url;
}

/** The waiting file URL, once; null when there is none. */
export function takeDeferredFileUrl(): string | null {
  const url = deferred;
  deferred = null;
  return url;
}
