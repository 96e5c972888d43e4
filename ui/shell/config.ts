// Settings the interface reads at run time: what the host hands the page before any script
// runs, with the build's defaults for a page opened outside the host (e.g. the dev server).

export interface InterfaceConfig {
  /** Origin of the content service (scheme, host and port, no trailing slash). */
  contentBaseUrl: string;
  /** Measurement identifier of the outside analytics tag; empty keeps the tag off. */
  analyticsMeasurementId: string;
  /** The maker's terms of service and privacy pages, opened in the system browser. */
  termsUrl: string;
  privacyUrl: string;
  /** Where a writer asks for help with their account. */
  contactEmail: string;
}

declare global {
  interface Window {
    __QUILLORY_CONFIG__?: Partial<Record<keyof InterfaceConfig, unknown>>;
  }
}

export const DEFAULT_CONTENT_BASE_URL = 'http://127.0.0.1:8787';
export const DEFAULT_TERMS_URL = 'https://quillory.app/terms';
export const DEFAULT_PRIVACY_URL = 'https://quillory.app/privacy';
export const DEFAULT_CONTACT_EMAIL = 'help@quillory.app';

/** Build-time setting; unset in every build this repository makes. */
const BUILD_ANALYTICS_ID: string = import.meta.env.VITE_ANALYTICS_MEASUREMENT_ID ?? '';

function text(value: unknown): string | null {
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : null;
}

/** Reads the configuration; `injected` is what the host put on the window. */
export function readConfig(
  injected: Window['__QUILLORY_CONFIG__'] = globalThis.window?.__QUILLORY_CONFIG__,
): InterfaceConfig {
  const base = text(injected?.contentBaseUrl) ?? DEFAULT_CONTENT_BASE_URL;
  return {
    contentBaseUrl: base.replace(/\/+$/, ''),
    analyticsMeasurementId: text(injected?.analyticsMeasurementId) ?? BUILD_ANALYTICS_ID.trim(),
    termsUrl: text(injected?.termsUrl) ?? DEFAULT_TERMS_URL,
    privacyUrl: text(injected?.privacyUrl) ?? DEFAULT_PRIVACY_URL,
    contactEmail: text(injected?.contactEmail) ?? DEFAULT_CONTACT_EMAIL,
  };
}

let cached: InterfaceConfig | null = null;

export function config(): InterfaceConfig {
  cached ??= readConfig();
  return cached;
}

/** The content service's address for an "/api/…" path. */
export function contentUrl(path: string): string {
  return config().contentBaseUrl + path;
}
