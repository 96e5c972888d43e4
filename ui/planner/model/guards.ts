// Small type guards and safe map helpers for data that comes from files and storage.

export type UnknownRecord = Record<string, unknown>;

/** A plain JSON object (not an array, not null). */
export function isRecord(value: unknown): value is UnknownRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A key that would reach an object's prototype when assigned; never stored. */
export function isUnsafeKey(key: string): boolean {
  return key === '__proto__';
}

export function hasOwn(map: object, key: string): boolean {
  return Object.prototype.hasOwnProperty.call(map, key);
}

/** The value stored under `key` itself, never one inherited from the prototype. */
export function ownValue<T>(map: Readonly<Record<string, T>>, key: string): T | undefined {
  return hasOwn(map, key) ? map[key] : undefined;
}

/** Store `value` under `key` as an own property, whatever the key's text. */
export function setOwn<T>(map: Record<string, T>, key: string, value: T): void {
  Object.defineProperty(map, key, { value, writable: true, enumerable: true, configurable: true });
}

export function isInteger(value: unknown): value is number {
  return typeof value === 'number' && Number.isInteger(value);
}

/** A slot or beat index: a non-negative integer. */
export function isIndex(value: unknown): value is number {
  return isInteger(value) && value >= 0;
}

export function stringOrNull(value: unknown): string | null {
  return typeof value === 'string' ? value : null;
}

export function integerOrNull(value: unknown): number | null {
  return isInteger(value) ? value : null;
}

export function indexOrNull(value: unknown): number | null {
  return isIndex(value) ? value : null;
}

/** Strings of an array; anything else is left out. */
export function stringList(value: unknown): string[] {
  return Array.isArray(value)
    ? value.filter((item): item is string => typeof item === 'string')
    : [];
}

/** Slot indices of an array; anything else is left out. */
export function indexList(value: unknown): number[] {
  return Array.isArray(value) ? value.filter(isIndex) : [];
}

/** A map whose values pass `read`; other entries and prototype keys are left out. */
export function mapOf<T>(
  value: unknown,
  read: (item: unknown) => T | undefined,
): Record<string, T> {
  const result: Record<string, T> = {};
  if (!isRecord(value)) return result;
  for (const key of Object.keys(value)) {
    if (isUnsafeKey(key)) continue;
    const item = read(value[key]);
    if (item !== undefined) setOwn(result, key, item);
  }
  return result;
}

/** Elements of an array that pass `read`; others are left out. */
export function listOf<T>(value: unknown, read: (item: unknown) => T | undefined): T[] {
  if (!Array.isArray(value)) return [];
  const result: T[] = [];
  for (const item of value) {
    const accepted = read(item);
    if (accepted !== undefined) result.push(accepted);
  }
  return result;
}
