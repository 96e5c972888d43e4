// Installs, once per document, what connects the page to the desktop host: no web context
// menu, the drag strip, and the session's request rewrite.
import { invoke } from '../platform/host';
import { readStorage } from '../platform/storage';
import { config } from './config';
import { AUTH_TOKEN_KEY, installRequestRewrite } from './session/requestRewrite';

declare global {
  interface Window {
    __desktopInitialised?: boolean;
    /** Diagnostic handle used by the end-to-end harness; the page itself calls `invoke`. */
    __quilloryHost?: { invoke: typeof invoke };
  }
}

export const DRAG_REGION_SELECTOR = '#host-drag-region';

export function installHostBridge(): void {
  if (window.__desktopInitialised) return;
  window.__desktopInitialised = true;
  window.__quilloryHost = { invoke };

  // The web view's own context menu (Back, Reload, Inspect…) makes no sense in a desktop app;
  // pages still open their own menus.
  window.addEventListener('contextmenu', (event) => event.preventDefault());

  // The drag strip moves the window; nothing else does. Capture phase, so a page that stops
  // the event cannot swallow it.
  window.addEventListener(
    'mousedown',
    (event) => {
      if (event.button !== 0) return;
      const target = event.target;
      if (target instanceof Element && target.closest(DRAG_REGION_SELECTOR)) {
        invoke('window_start_dragging', {}).catch(() => undefined);
      }
    },
    { capture: true },
  );

  installRequestRewrite(window, {
    baseUrl: config().contentBaseUrl,
    readToken: () => readStorage(AUTH_TOKEN_KEY),
  });
}
