// Identifiers: random UUIDs for boards and "prefix-time-random" ids for records made in the interface.

/** Fills `bytes` with random values; the platform's crypto source unless a test injects one. */
export type RandomBytes = (bytes: Uint8Array) => Uint8Array;

const platformRandom: RandomBytes = (bytes) => globalThis.crypto.getRandomValues(bytes);

/** A version 4 UUID in its text form. */
export function newUuid(random: RandomBytes = platformRandom): string {
  const bytes = random(new Uint8Array(16));
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

/** `count` random base 36 characters. */
export function randomBase36(count: number, random: RandomBytes = platformRandom): string {
  const bytes = random(new Uint8Array(count));
  return Array.from(bytes, (byte) => (byte % 36).toString(36)).join('');
}

/** A record id such as "sq-1738324800000-k3x9": kind prefix, time in milliseconds, random tail. */
export function recordId(
  prefix: string,
  nowMs: number,
  randomChars = 6,
  random: RandomBytes = platformRandom,
): string {
  return `${prefix}${nowMs}-${randomBase36(randomChars, random)}`;
}

/**
 * Board ids become parts of storage keys and application-data file names, so only ids made of
 * letters, digits, hyphens and underscores are accepted from outside.
 */
export function isSafeBoardId(id: unknown): id is string {
  return typeof id === 'string' && /^[A-Za-z0-9_-]{1,100}$/.test(id);
}
