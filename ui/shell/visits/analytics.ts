// The outside web-analytics tag. It is off unless a measurement identifier is configured:
// with the default (empty) identifier nothing is loaded from outside the application.

declare global {
  interface Window {
    dataLayer?: unknown[];
  }
}

const TAG_SOURCE = 'https://www.googletagmanager.com/gtag/js?id=';
const MEASUREMENT_ID = /^[A-Z]{1,4}-[A-Z0-9]{4,20}$/;

/** True when `id` is a well-formed identifier; anything else keeps the tag off. */
export function isMeasurementId(id: string): boolean {
  return MEASUREMENT_ID.test(id);
}

function addTag(id: string): void {
  const dataLayer = (window.dataLayer ??= []);
  // The tag reads its queue as `arguments` objects, which is why this is not an arrow function
  // with rest parameters.
  const gtag = function () {
    // eslint-disable-next-line prefer-rest-params
    dataLayer.push(arguments);
  } as (...args: unknown[]) => void;
  gtag('js', new Date());
  gtag('config', id);
  const script = document.createElement('script');
  script.async = true;
  script.src = TAG_SOURCE + encodeURIComponent(id);
  document.head.appendChild(script);
}

/** Loads the tag once the page is interactive, if and only if `id` is configured. */
export function installAnalytics(id: string): void {
  if (!isMeasurementId(id)) return;
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', () => addTag(id), { once: true });
  } else {
    addTag(id);
  }
}
