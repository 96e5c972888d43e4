// The host file services on a window handle, so the end-to-end tests can drive them exactly as
// the pages do (the page itself imports them).
import * as hostFiles from './files/hostFiles';

declare global {
  interface Window {
    __quilloryFiles?: typeof hostFiles;
  }
}

export function exposeServicesForDiagnostics(): void {
  window.__quilloryFiles = hostFiles;
}
