// The operating system the interface runs on, for platform conventions (keys, labels).
export function isMacPlatform(): boolean {
  return typeof navigator !== 'undefined' && /Mac/i.test(navigator.platform);
}
