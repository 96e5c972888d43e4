import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { psychCardId } from '../../model';
import { CardSearch } from './cardSearch';
import type { SearchResponse, SearchState } from './cardSearch';

interface Call {
  path: string;
  signal: AbortSignal;
  answer(response: SearchResponse | Error): void;
}

/** A fetch whose answers the test hands out, in any order. */
function fakeService() {
  const calls: Call[] = [];
  const fetchFn = (path: string, init: { signal: AbortSignal }) =>
    new Promise<SearchResponse>((resolve, reject) => {
      calls.push({
        path,
        signal: init.signal,
        answer: (response) => (response instanceof Error ? reject(response) : resolve(response)),
      });
    });
  return { calls, fetchFn };
}

const ok = (data: unknown): SearchResponse => ({ ok: true, json: async () => ({ data }) });
const technique = (id: number, name: string) => ({ id, name, categoryName: 'Plot Mechanics' });

function answerAll(calls: Call[], techniques: unknown[], psych: unknown[]) {
  for (const call of calls) {
    call.answer(ok(call.path.startsWith('/api/techniques') ? techniques : psych));
  }
}

let states: SearchState[];
const latest = () => states[states.length - 1];
const names = (state: SearchState) =>
  state.status === 'done'
    ? [...state.techniques, ...state.psych].map((card) => `${card.id}:${card.name}`)
    : state.status;

beforeEach(() => {
  vi.useFakeTimers();
  states = [];
});
afterEach(() => vi.useRealTimers());

describe('card search', () => {
  it('asks the service once, 250 ms after the last keystroke, with the encoded text', async () => {
    const { calls, fetchFn } = fakeService();
    const search = new CardSearch(fetchFn, (s) => states.push(s));
    for (const text of ['t', 'te', 'ten', 'ten & co ']) {
      search.setText(text);
      await vi.advanceTimersByTimeAsync(200);
    }
    expect(calls).toEqual([]);
    expect(latest()).toEqual({ status: 'searching', text: 'ten & co' });
    await vi.advanceTimersByTimeAsync(50);
    expect(calls.map((c) => c.path)).toEqual([
      '/api/techniques?search=ten%20%26%20co&limit=10',
      '/api/psych-cards/search?search=ten%20%26%20co&limit=6',
    ]);
    answerAll(calls, [technique(3, 'Micro-Tension')], [{ id: 40, title: 'The Shadow' }]);
    await vi.runAllTimersAsync();
    expect(names(latest())).toEqual(['3:Micro-Tension', `${psychCardId(40)}:The Shadow`]);
  });

  it('never lets an earlier answer replace a later one', async () => {
    const { calls, fetchFn } = fakeService();
    const search = new CardSearch(fetchFn, (s) => states.push(s));
    search.setText('fear');
    await vi.advanceTimersByTimeAsync(250);
    search.setText('fore');
    await vi.advanceTimersByTimeAsync(250);
    const [early, late] = [calls.slice(0, 2), calls.slice(2)];
    expect(early.every((c) => c.signal.aborted)).toBe(true);
    answerAll(late, [technique(9, 'Foreshadowing')], []);
    await vi.runAllTimersAsync();
    // The first pair answers last (a service that ignores the abort).
    answerAll(early, [technique(1, 'Dread')], []);
    await vi.runAllTimersAsync();
    expect(names(latest())).toEqual(['9:Foreshadowing']);
    expect(states.filter((s) => s.status === 'done')).toHaveLength(1);
  });

  it('turns failed requests into empty lists', async () => {
    const { calls, fetchFn } = fakeService();
    const search = new CardSearch(fetchFn, (s) => states.push(s));
    search.setText('grief');
    await vi.advanceTimersByTimeAsync(250);
    calls[0].answer({ ok: false, json: async () => ({ error: 'busy' }) });
    calls[1].answer(new Error('offline'));
    await vi.runAllTimersAsync();
    expect(latest()).toEqual({ status: 'done', text: 'grief', techniques: [], psych: [] });
  });

  it('clearing the text goes back to idle and drops the pending search', async () => {
    const { calls, fetchFn } = fakeService();
    const search = new CardSearch(fetchFn, (s) => states.push(s));
    search.setText('loss');
    await vi.advanceTimersByTimeAsync(100);
    search.setText('   ');
    await vi.advanceTimersByTimeAsync(500);
    expect(calls).toEqual([]);
    expect(latest()).toEqual({ status: 'idle' });
  });
});
