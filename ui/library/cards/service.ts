// Requests to the content service for the library, and the process-wide cache of technique
// records: each id is fetched once, however many views ask for it.
import { useEffect, useState } from 'react';
import { isCardId, readTechnique } from './records';
import type { TechniqueRecord } from './records';

export type Answer<T> =
  { status: 'ok'; value: T } | { status: 'unauthorised' } | { status: 'failed' };

/** GET a service path ("/api/…"); the body as parsed JSON, or why there is none. */
export async function getJson(path: string): Promise<Answer<unknown>> {
  try {
    const response = await fetch(path);
    if (response.status === 401) return { status: 'unauthorised' };
    if (!response.ok) return { status: 'failed' };
    return { status: 'ok', value: (await response.json()) as unknown };
  } catch (error) {
    console.error('Library request error:', error);
    return { status: 'failed' };
  }
}

/** The `data` member of a service answer. */
export function dataOf(body: unknown): unknown {
  return typeof body === 'object' && body !== null ? (body as { data?: unknown }).data : undefined;
}

const pending = new Map<number, Promise<Answer<TechniqueRecord>>>();
const loaded = new Map<number, TechniqueRecord>();

/** A record already here, without asking the service. */
export function cachedTechnique(id: number): TechniqueRecord | undefined {
  return loaded.get(id);
}

/** Records a list answer carried whole: the viewer then opens them without a request. */
export function rememberTechniques(records: readonly TechniqueRecord[]): void {
  for (const record of records) loaded.set(record.id, record);
}

/**
 * The technique `id`, fetched once for the whole process. A failed request is forgotten, so a
 * later view can try again once the service is back.
 */
export function fetchTechnique(id: number): Promise<Answer<TechniqueRecord>> {
  if (!isCardId(id)) return Promise.resolve({ status: 'failed' });
  const known = loaded.get(id);
  if (known) return Promise.resolve({ status: 'ok', value: known });
  const inFlight = pending.get(id);
  if (inFlight) return inFlight;
  const request = getJson(`/api/techniques/${id}`).then((answer): Answer<TechniqueRecord> => {
    pending.delete(id);
    if (answer.status !== 'ok') return answer;
    const record = readTechnique(dataOf(answer.value));
    if (!record) return { status: 'failed' };
    loaded.set(id, record);
    return { status: 'ok', value: record };
  });
  pending.set(id, request);
  return request;
}

/** Empties the cache; for tests, which each start from a fresh process's state. */
export function forgetTechniques(): void {
  pending.clear();
  loaded.clear();
}

export type Loadable<T> = { status: 'loading' } | Answer<T>;

/**
 * The answer for `path` read by `read`, or loading. An answer is kept with the path it belongs
 * to, so a late answer for an earlier path is never shown for the current one.
 */
export function useServiceData<T>(
  path: string | null,
  read: (body: unknown) => T | null,
): Loadable<T> {
  const [held, setHeld] = useState<{ path: string; answer: Answer<T> } | null>(null);
  useEffect(() => {
    if (path === null) return undefined;
    let live = true;
    void getJson(path).then((answer) => {
      if (!live) return;
      if (answer.status !== 'ok') {
        setHeld({ path, answer });
        return;
      }
      const value = read(answer.value);
      setHeld({ path, answer: value === null ? { status: 'failed' } : { status: 'ok', value } });
    });
    return () => {
      live = false;
    };
    // `read` is a pure reader; only the path decides what is asked for.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [path]);
  return held && held.path === path ? held.answer : { status: 'loading' };
}

/** The technique `id` from the shared cache; loading until it arrives (or for good on failure). */
export function useTechnique(id: number | null): Loadable<TechniqueRecord> {
  const [held, setHeld] = useState<{ id: number; answer: Answer<TechniqueRecord> } | null>(null);
  useEffect(() => {
    if (id === null) return undefined;
    let live = true;
    void fetchTechnique(id).then((answer) => {
      if (live) setHeld({ id, answer });
    });
    return () => {
      live = false;
    };
  }, [id]);
  if (id === null) return { status: 'loading' };
  const known = cachedTechnique(id);
  if (known) return { status: 'ok', value: known };
  return held && held.id === id ? held.answer : { status: 'loading' };
}
