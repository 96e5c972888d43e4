import { describe, expect, it } from 'vitest';
import { alignSequences, diffLine, diffProse } from './diff';
import { DEFAULT_WRITING_SETTINGS, clampSetting, readWritingSettings } from './settings';
import type { BeatSnapshot } from './snapshots';
import {
  defaultSnapshotLabel,
  readSnapshotList,
  relocateSnapshotLists,
  renamedSnapshot,
  revertSnapshotMoves,
  shownSnapshots,
  withSnapshot,
  withoutSnapshot,
} from './snapshots';
import { cycleScriptClass, doubleQuoteFor, toggledScriptClass } from './typing';
import { countWords, readingTime, wordLabel } from './words';
import {
  characterTagId,
  newCharacterNote,
  newKnowledgeItem,
  newMotivation,
  newPlant,
  newStoryQuestion,
  withEntry,
} from './storyTags';

describe('word count and reading time', () => {
  it.each([
    ['', 0],
    ['   \n ', 0],
    ['one  two\nthree', 3],
    ['  padded words  ', 2],
  ])('%j has %i words', (text, words) => {
    expect(countWords(text)).toBe(words);
  });

  it.each([
    [99, null],
    [100, '~1 min read'],
    [200, '~1 min read'],
    [201, '~2 min read'],
  ])('%i words read in %j', (words, shown) => {
    expect(readingTime(words)).toBe(shown);
  });

  it('says word or words', () => {
    expect(wordLabel(1)).toBe('1 word');
    expect(wordLabel(0)).toBe('0 words');
  });
});

describe('typing rules', () => {
  it.each([
    ['', '“'],
    ['He said ', '“'],
    ['(', '“'],
    ['[', '“'],
    ['{', '“'],
    ['‘', '“'],
    ['’', '“'],
    ["'", '“'],
    ['“', '“'],
    ['”', '“'],
    ['"', '“'],
    ['word', '”'],
    ['end.', '”'],
  ])('after %j the quote is %s', (before, quote) => {
    expect(doubleQuoteFor(before)).toBe(quote);
  });

  it.each([
    [null, false, 's-slug'],
    [null, true, 's-trans'],
    ['s-slug', false, 's-action'],
    ['s-trans', false, null],
    ['s-slug', true, null],
    ['s-dial', true, 's-char'],
  ])('Tab from %s (back: %s) gives %s', (from, back, to) => {
    expect(cycleScriptClass(from, back)).toBe(to);
  });

  it('a role key on a block with that role clears it, on another replaces it', () => {
    expect(toggledScriptClass('s-char', 's-char')).toBeNull();
    expect(toggledScriptClass('s-dial', 's-char')).toBe('s-char');
    expect(toggledScriptClass(null, 's-slug')).toBe('s-slug');
  });
});

describe('Track Changes', () => {
  it.each([
    ['', '  ', { kind: 'empty' }],
    ['Same text', 'Same text ', { kind: 'unchanged' }],
  ])('%j against %j', (before, after, result) => {
    expect(diffProse(before, after)).toEqual(result);
  });

  it('marks words added and removed inside a changed line, insertions first on a tie', () => {
    expect(diffLine('the cat sat', 'the dog sat')).toEqual([
      { kind: 'same', text: 'the ' },
      { kind: 'added', text: 'dog' },
      { kind: 'removed', text: 'cat' },
      { kind: 'same', text: ' sat' },
    ]);
  });

  it('aligns lines, showing whole lines added and removed and changed lines word by word', () => {
    const result = diffProse('One\nTwo\nThree', 'One\nTwo more\nThree\nFour');
    expect(result).toEqual({
      kind: 'changes',
      lines: [
        [{ kind: 'same', text: 'One' }],
        [
          { kind: 'same', text: 'Two' },
          { kind: 'added', text: ' more' },
        ],
        [{ kind: 'same', text: 'Three' }],
        [{ kind: 'added', text: 'Four' }],
      ],
    });
    expect(diffProse('Gone\nKept', 'Kept')).toEqual({
      kind: 'changes',
      lines: [[{ kind: 'removed', text: 'Gone' }], [{ kind: 'same', text: 'Kept' }]],
    });
  });

  it('keeps an empty line as an empty line', () => {
    const result = diffProse('A\n\nB', 'A\n\nC');
    expect(result.kind === 'changes' && result.lines[1]).toEqual([]);
  });

  it('shows a middle past the budget as removed then added, keeping the shared ends', () => {
    const steps = alignSequences(['a', 'x', 'y', 'z'], ['a', 'p', 'q', 'z'], 4);
    expect(steps.map((s) => `${s.kind}:${s.item}`)).toEqual([
      'same:a',
      'removed:x',
      'removed:y',
      'added:p',
      'added:q',
      'same:z',
    ]);
  });

  it('compares a one-paragraph beat of 20,000 words with an edit in the middle quickly', () => {
    const words = Array.from({ length: 20_000 }, (_, i) => `word${i % 97}`);
    const before = words.join(' ');
    const edited = [...words];
    edited.splice(10_000, 1, 'changed', 'here');
    const started = Date.now();
    const result = diffProse(before, edited.join(' '));
    // A generous bound: the quadratic table over 40,000 tokens would take minutes and gigabytes.
    expect(Date.now() - started).toBeLessThan(2000);
    expect(result.kind).toBe('changes');
    const pieces = result.kind === 'changes' ? result.lines[0] : [];
    expect(pieces.filter((p) => p.kind === 'added').map((p) => p.text.trim())).toEqual([
      'changed here',
    ]);
  });

  it('does not freeze on a rewritten 20,000-word paragraph', () => {
    const before = Array.from({ length: 20_000 }, (_, i) => `a${i}`).join(' ');
    const after = Array.from({ length: 20_000 }, (_, i) => `b${i}`).join(' ');
    const started = Date.now();
    const result = diffProse(before, after);
    expect(Date.now() - started).toBeLessThan(2000);
    expect(result.kind === 'changes' && result.lines[0].map((p) => p.kind)).toEqual([
      'removed',
      'added',
    ]);
  });
});

describe('writing settings', () => {
  it('reads defaults from nothing, and well-typed stored values over them', () => {
    expect(readWritingSettings(null)).toEqual(DEFAULT_WRITING_SETTINGS);
    expect(readWritingSettings('text')).toEqual(DEFAULT_WRITING_SETTINGS);
    expect(readWritingSettings([1])).toEqual(DEFAULT_WRITING_SETTINGS);
    expect(
      readWritingSettings({
        bodySize: 18,
        smartQuotes: false,
        bodyFont: 'Inter, system-ui, sans-serif',
      }),
    ).toEqual({
      ...DEFAULT_WRITING_SETTINGS,
      bodySize: 18,
      smartQuotes: false,
      bodyFont: 'Inter, system-ui, sans-serif',
    });
  });

  it.each([
    ['bodySize', '16', 15],
    ['bodySize', 99, 20],
    ['h1Size', 2, 16],
    ['lineHeight', Number.NaN, 1.75],
    ['lineHeight', 1.77, 1.75],
    ['editorZoom', 152, 150],
    ['editorZoom', 88, 90],
    ['sensoryThreshold', 10, 50],
    ['smartQuotes', 'yes', true],
    ['bodyFont', 'url(x), serif', 'Georgia, serif'],
    ['h2Font', 7, 'Georgia, serif'],
  ])('a stored %s of %j reads as %j', (field, stored, read) => {
    expect(readWritingSettings({ [field]: stored })[field as 'bodySize']).toBe(read);
  });

  it('clamps entered numbers', () => {
    expect(clampSetting('h2Size', 40)).toBe(28);
    expect(clampSetting('lineHeight', 1.0)).toBe(1.3);
  });
});

describe('snapshot lists', () => {
  const who = { boardId: 'b2', firstBoardId: 'b1' };
  const first = { boardId: 'b1', firstBoardId: 'b1' };
  const snap = (ts: number, board?: string): BeatSnapshot => ({
    ts,
    label: `v${ts}`,
    html: `<p>${ts}</p>`,
    ...(board ? { board } : {}),
  });

  it('skips malformed entries and reads a non-list as empty', () => {
    expect(readSnapshotList('oops')).toEqual([]);
    expect(readSnapshotList({ ts: 1 })).toEqual([]);
    expect(
      readSnapshotList([
        snap(1),
        { ts: 1.5, label: 'x', html: '' },
        { ts: 2, label: 3, html: '' },
        { ts: 3, label: 'x' },
        null,
        { ts: 4, label: 'x', html: '', board: 5 },
        snap(5, 'b2'),
      ]),
    ).toEqual([snap(1), snap(5, 'b2')]);
  });

  it('shows the shown board its own entries, unmarked ones only on the first board', () => {
    const list = [snap(3, 'b2'), snap(2), snap(1, 'b1')];
    expect(shownSnapshots(list, who)).toEqual([snap(3, 'b2')]);
    expect(shownSnapshots(list, first)).toEqual([snap(2), snap(1, 'b1')]);
  });

  it('keeps the ten newest of the board, leaving other boards alone', () => {
    let list: BeatSnapshot[] = [snap(0, 'b1')];
    for (let ts = 1; ts <= 11; ts++) list = withSnapshot(list, snap(ts, 'b2'), who);
    expect(shownSnapshots(list, who).map((s) => s.ts)).toEqual([11, 10, 9, 8, 7, 6, 5, 4, 3, 2]);
    expect(list.filter((s) => s.board === 'b1')).toEqual([snap(0, 'b1')]);
  });

  it('deletes and renames only the shown board entry, ignoring an empty name', () => {
    const list = [snap(1, 'b2'), snap(1, 'b1')];
    expect(withoutSnapshot(list, 1, who)).toEqual([snap(1, 'b1')]);
    expect(renamedSnapshot(list, 1, '  Draft two ', who)[0].label).toBe('Draft two');
    expect(renamedSnapshot(list, 1, '  Draft two ', who)[1].label).toBe('v1');
    expect(renamedSnapshot(list, 1, '   ', who)).toEqual(list);
  });

  it('labels a version with its local hour and minute', () => {
    const at = new Date(2026, 0, 2, 9, 5).getTime();
    expect(defaultSnapshotLabel(at)).toBe('Snapshot 09:05');
  });
});

describe('records made by story tags', () => {
  const at = { slot: 3, stack: 1, boardId: 'b1' };
  const now = 1700000000000;

  it('makes a knowledge item named by the text cut to 60 characters, on the beat', () => {
    const text = 'x'.repeat(70);
    const item = newKnowledgeItem(`  ${text} `, 'reveal', at, now);
    expect(item).toMatchObject({
      name: `${'x'.repeat(60)}…`,
      notes: text,
      type: 'reveal',
      status: 'open',
      raisedAt: 3,
      stages: [3],
      resolvedAt: null,
      stackIdx: 1,
    });
    expect(item.id).toMatch(/^kn-1700000000000-[0-9a-z]+$/);
  });

  it('makes questions and plants on the slot of this board', () => {
    expect(newStoryQuestion('Who lit the fire?', 'central', at, now)).toMatchObject({
      text: 'Who lit the fire?',
      raisedAt: 3,
      answeredAt: null,
      stages: [],
      plannerIds: ['b1'],
    });
    expect(newPlant('Brass key', 'object', at, now)).toMatchObject({
      name: 'Brass key',
      plantedAt: 3,
      payoffAt: null,
      appearances: [],
    });
  });

  it('adds an entry to a character list without touching the others or the prototype', () => {
    const fear = newMotivation('fear', 'the dark', now);
    const before = { Ann: [fear] };
    const after = withEntry(before, '__proto__', newMotivation('habits', 'hums', now));
    expect(Object.keys(after)).toEqual(['Ann', '__proto__']);
    expect(before).toEqual({ Ann: [fear] });
    expect(newCharacterNote('habits', ' hums ', 3, now)).toMatchObject({
      category: 'habits',
      text: 'hums',
      sceneRefs: [3],
    });
    expect(({} as Record<string, unknown>).hums).toBeUndefined();
    expect(withEntry(after, 'Ann', newMotivation('need', 'rest', now)).Ann).toHaveLength(2);
    expect(characterTagId('Ann  Marie')).toBe('char-ann-marie');
  });
});

describe('versions follow their beats', () => {
  const who = { boardId: 'b1', firstBoardId: 'b1' };
  const v = (ts: number, board?: string): BeatSnapshot => ({
    ts,
    label: 'x',
    html: '',
    ...(board ? { board } : {}),
  });
  const P = 'qyl:snap:';

  it.each([
    [
      'a slot inserted before',
      (slot: number, beat: number | null) => ({ slot: slot >= 1 ? slot + 1 : slot, beat }),
      { [`${P}0:-1`]: [v(1)], [`${P}2:0`]: [v(2)] },
    ],
    [
      'a beat removed',
      (slot: number, beat: number | null) => (slot === 1 && beat === 0 ? null : { slot, beat }),
      { [`${P}0:-1`]: [v(1)] },
    ],
    [
      'a beat moved to another stack',
      (slot: number, beat: number | null) =>
        slot === 1 && beat === 0 ? { slot: 0, beat: 0 } : { slot, beat },
      { [`${P}0:-1`]: [v(1)], [`${P}0:0`]: [v(2)] },
    ],
  ])('%s', (_name, relocate, expected) => {
    const lists = { [`${P}0:-1`]: [v(1)], [`${P}1:0`]: [v(2)] };
    expect(relocateSnapshotLists(lists, P, relocate, who).lists).toEqual(expected);
  });

  it("moves only the shown board's versions and says where each went", () => {
    const lists = { [`${P}0:-1`]: [v(3, 'b2'), v(2, 'b1'), v(1)] };
    const swap = (slot: number, beat: number | null) => ({ slot: slot === 0 ? 1 : 0, beat });
    const result = relocateSnapshotLists(lists, P, swap, who);
    expect(result.lists).toEqual({ [`${P}0:-1`]: [v(3, 'b2')], [`${P}1:-1`]: [v(2, 'b1'), v(1)] });
    expect(result.moves).toEqual([
      { entry: v(2, 'b1'), from: `${P}0:-1`, to: `${P}1:-1` },
      { entry: v(1), from: `${P}0:-1`, to: `${P}1:-1` },
    ]);
  });

  it('takes moves back exactly, keeping versions saved since', () => {
    const start = { [`${P}0:-1`]: [v(2)], [`${P}1:0`]: [v(1)] };
    const removeBeat = (slot: number, beat: number | null) =>
      slot === 1 && beat === 0 ? null : { slot: slot === 0 ? 2 : slot, beat };
    const moved = relocateSnapshotLists(start, P, removeBeat, who);
    expect(moved.lists).toEqual({ [`${P}2:-1`]: [v(2)] });
    const since = { ...moved.lists, [`${P}2:-1`]: [v(9), v(2)] };
    expect(revertSnapshotMoves(since, moved.moves)).toEqual({
      [`${P}2:-1`]: [v(9)],
      [`${P}0:-1`]: [v(2)],
      [`${P}1:0`]: [v(1)],
    });
  });
});
