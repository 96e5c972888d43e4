// @vitest-environment jsdom
// The probe dialog from the keyboard and the pointer: selection, opening, closing, the count and
// no-result lines, and the deferred search on a long project.
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { PlannerBoard } from '../../model';
import type { ProbeInput } from '../logic';
import { PROBE_EMPTY_HINT, PROBE_EMPTY_TITLE } from '../logic';
import { snippetParts } from './highlight';
import { ProbeDialog } from './ProbeDialog';
import { PROBE_DEFER_MS } from './useProbeSearch';

beforeAll(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
});

function board(id: string, name: string, titles: (string | null)[], notes: string[] = []) {
  return {
    id,
    name,
    slotIds: titles.map(() => -1),
    titles,
    notes: titles.map((_, slot) => notes[slot] ?? null),
    chapterTitles: titles.map((_, slot) => (slot === 0 ? 'Track 1' : null)),
  } as PlannerBoard;
}

function project(boards: PlannerBoard[]): ProbeInput {
  return {
    boards,
    storyQuestions: [],
    charProfiles: {},
    charFacts: { Mara: [{ id: 'f1', category: 'places', text: 'Grew up above the harbour' }] },
    charBackstory: {},
  };
}

const SMALL = project([
  board(
    'b1',
    'Draft',
    ['Harbour at dawn', 'The ferry', 'Storm'],
    ['', 'She counts the HARBOUR lights'],
  ),
  board('b2', 'Second draft', ['Harbour office']),
]);

let cleanup: (() => void) | null = null;
afterEach(() => {
  cleanup?.();
  cleanup = null;
  vi.useRealTimers();
});

function mount(input: ProbeInput) {
  const calls = { close: vi.fn(), scene: vi.fn(), character: vi.fn() };
  const host = document.body.appendChild(document.createElement('div'));
  const root = createRoot(host);
  act(() =>
    root.render(
      <ProbeDialog
        open
        input={input}
        onClose={calls.close}
        onOpenScene={calls.scene}
        onOpenCharacter={calls.character}
      />,
    ),
  );
  cleanup = () => {
    act(() => root.unmount());
    host.remove();
  };
  const field = document.querySelector<HTMLInputElement>('.probe-input')!;
  const type = (value: string) =>
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(field, value);
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
  const press = (key: string, target: EventTarget = field) =>
    act(() => {
      target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    });
  const text = (selector: string) => document.querySelector(selector)?.textContent ?? null;
  return { calls, field, type, press, text };
}

describe('probe dialog', () => {
  it('moves the selection with ↑/↓, clamped at both ends, and Enter opens the scene on its board', () => {
    const { calls, field, type, press, text } = mount(SMALL);
    expect(document.activeElement).toBe(field);
    type('harbour');
    expect(text('.probe-count')).toBe('3 scenes · 1 character entry');
    // Title matches first within a board, then by slot; boards in order; characters last.
    const rows = () => [...document.querySelectorAll('[role="option"] .probe-row-title')];
    expect(rows().map((row) => row.textContent)).toEqual([
      'Harbour at dawn',
      'The ferry',
      'Harbour office',
      'Mara',
    ]);
    const selected = () => text('[aria-selected="true"] .probe-row-title');
    expect(selected()).toBe('Harbour at dawn');
    for (let i = 0; i < 6; i += 1) press('ArrowDown');
    expect(selected()).toBe('Mara');
    for (let i = 0; i < 6; i += 1) press('ArrowUp');
    expect(selected()).toBe('Harbour at dawn');
    press('ArrowDown');
    press('ArrowDown');
    expect(field.getAttribute('aria-activedescendant')).toBe(
      document.querySelector('[aria-selected="true"]')!.id,
    );
    press('Enter');
    expect(calls.scene).toHaveBeenCalledWith('b2', 0);
    expect(calls.character).not.toHaveBeenCalled();
    expect(calls.close).toHaveBeenCalledTimes(1);
  });

  it('opens a character entry on click; Escape or a press beside the dialog closes it', () => {
    const { calls, type, press } = mount(SMALL);
    type('grew up');
    act(() => document.querySelector<HTMLElement>('.probe-row-character')!.click());
    expect(calls.character).toHaveBeenCalledWith('Mara');
    expect(calls.close).toHaveBeenCalledTimes(1);

    press('Escape', document.body);
    expect(calls.close).toHaveBeenCalledTimes(2);
    act(() => {
      document
        .querySelector('.probe-dialog')!
        .dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    });
    expect(calls.close).toHaveBeenCalledTimes(2);
    act(() => {
      document
        .querySelector('.probe-backdrop')!
        .dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    });
    expect(calls.close).toHaveBeenCalledTimes(3);
    expect(calls.scene).not.toHaveBeenCalled();
  });

  it('shows the empty state, then the no-results line, and opens nothing on Enter without results', () => {
    const { calls, type, press, text } = mount(SMALL);
    expect(text('.probe-empty-title')).toBe(PROBE_EMPTY_TITLE);
    expect(text('.probe-empty-hint')).toBe(PROBE_EMPTY_HINT);
    type('  lighthouse ');
    expect(text('.probe-none')).toBe('No results for "lighthouse"');
    expect(document.querySelector('[role="option"]')).toBeNull();
    press('Enter');
    type('   ');
    expect(text('.probe-empty-title')).toBe(PROBE_EMPTY_TITLE);
    expect(calls.scene).not.toHaveBeenCalled();
    expect(calls.close).not.toHaveBeenCalled();
  });

  it('on a long project waits for a pause in typing, yet Enter opens what was typed', () => {
    vi.useFakeTimers();
    const titles = Array.from({ length: 2000 }, (_, slot) => `Scene ${slot + 1}`);
    titles[1500] = 'The lighthouse';
    const long = project([board('long', 'Long', titles)]);

    const first = mount(long);
    first.type('lighthouse');
    expect(first.text('.probe-empty-title')).toBe(PROBE_EMPTY_TITLE);
    act(() => vi.advanceTimersByTime(PROBE_DEFER_MS));
    expect(first.text('.probe-count')).toBe('1 scene');
    cleanup?.();

    const second = mount(long);
    second.type('lighthouse');
    second.press('Enter');
    expect(second.calls.scene).toHaveBeenCalledWith('long', 1500);
  });
});

describe('snippet marks', () => {
  it.each([
    [
      '…the Harbour and the harbour…',
      ' HARBOUR ',
      ['…the ', '[Harbour]', ' and the ', '[harbour]', '…'],
    ],
    ['lamp', 'lamp', ['[lamp]']],
    ['aaaa', 'aa', ['[aa]', '[aa]']],
    ['no match here', 'bell', ['no match here']],
    ['Up from İzmir by the harbour', 'HARBOUR', ['Up from İzmir by the ', '[harbour]']],
  ])('%j marked for %j', (snippet, query, parts) => {
    expect(
      snippetParts(snippet, query).map((part) => (part.match ? `[${part.text}]` : part.text)),
    ).toEqual(parts);
  });
});
