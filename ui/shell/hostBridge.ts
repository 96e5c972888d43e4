// Installs, once per document, what connects the page to the desktop host.
import { invoke } from '../platform/host';

declare global {
  interface Window {
    __desktopInitialised?: boolean;
    /** Diagnostic handle used by the end-to-end harness; the page itself calls `invoke`. */
    __quilloryHost?: { invoke: typeof invoke };
  }
}

export function installHostBridge(): void {
  if (window.__desktopInitialised) return;
  window.__desktopInitialised = true;
  window.__quilloryHost = { invoke };

  // The web view's own context menu (Back, Reload, Inspect…) makes no sense in a desktop app.
  window.addEventListener('contextmenu', (event) => event.preventDefault());

  // The drag strip moves the window; nothing else does.
  window.addEventListener(
    'mousedown',
    (event) => {
      if (event.button !== 0) return;
      const target = event.target;
      if (target instanceof Element && target.closest('#host-drag-region')) {
        invoke('window_start_dragging', {}).catch(() => undefined);
      }
    },
    { capture: true },
  );
}
