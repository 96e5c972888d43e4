import { afterEach, describe, expect, it } from 'vitest';
import { isQuotaExceededError, readStorageJson, writeStorage } from './storage';

class FakeStorage {
  items = new Map<string, string>();
  failWith: unknown = null;
  getItem(key: string) {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string) {
    if (this.failWith) throw this.failWith;
    this.items.set(key, value);
  }
}

function withStore(store: FakeStorage | 'throws') {
  const target = {} as { localStorage?: FakeStorage };
  Object.defineProperty(target, 'localStorage', {
    get: () => {
      if (store === 'throws') throw new Error('SecurityError');
      return store;
    },
  });
  (globalThis as { window?: unknown }).window = target;
}

afterEach(() => {
  delete (globalThis as { window?: unknown }).window;
});

describe('quota-aware storage', () => {
  it.each([
    [{ name: 'QuotaExceededError', code: 22 }, true],
    [{ name: 'NS_ERROR_DOM_QUOTA_REACHED', code: 1014 }, true],
    [{ name: 'Error', code: 22 }, true],
    [{ name: 'SecurityError', code: 18 }, false],
    [new TypeError('x'), false],
    ['QuotaExceededError', false],
    [null, false],
  ])('%j is a full store: %s', (error, expected) => {
    expect(isQuotaExceededError(error)).toBe(expected);
  });

  it('tells a full store apart from other write failures', () => {
    const store = new FakeStorage();
    withStore(store);
    expect(writeStorage('k', 'v')).toBe('ok');
    store.failWith = Object.assign(new Error('full'), { name: 'QuotaExceededError', code: 22 });
    expect(writeStorage('k', 'w')).toBe('quota-exceeded');
    store.failWith = new Error('other');
    expect(writeStorage('k', 'w')).toBe('failed');
    expect(store.items.get('k')).toBe('v');
  });

  it('survives a store that cannot even be reached', () => {
    withStore('throws');
    expect(writeStorage('k', 'v')).toBe('failed');
    expect(readStorageJson('k')).toBeNull();
  });
});
