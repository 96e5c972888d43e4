// The start-up splash: shown by the document itself, faded out 2000 ms after the document
// started loading and removed once the 400 ms fade is over.
export const SPLASH_VISIBLE_MS = 2000;
export const SPLASH_FADE_MS = 400;

export function scheduleSplashExit(now: number = performance.now()): void {
  const splash = document.getElementById('splash');
  if (!splash) return;
  const fadeIn = Math.max(0, SPLASH_VISIBLE_MS - now);
  window.setTimeout(() => splash.classList.add('splash-leaving'), fadeIn);
  window.setTimeout(() => splash.remove(), fadeIn + SPLASH_FADE_MS);
}
