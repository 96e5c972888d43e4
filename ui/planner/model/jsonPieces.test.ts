// JSON text in pieces: joined, exactly JSON.stringify(value, null, 2), wherever the split falls.
import { readFileSync } from 'node:fs';
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { buildDocument, serialiseDocument, serialiseDocumentInPieces } from './buildDocument';
import { jsonPieces } from './jsonPieces';
import { readDocument } from './readDocument';

const joined = (value: object, depth?: number) => [...jsonPieces(value, depth)].join('');

describe('JSON text in pieces', () => {
  const awkward: Array<[string, object]> = [
    ['empty containers at every level', { a: [], b: {}, c: [[], {}, [[]]], d: { e: {} } }],
    [
      'members and elements without a JSON form',
      { gone: undefined, fn: () => 1, sym: Symbol('s'), kept: [undefined, () => 1, 2] },
    ],
    ['only members without a JSON form', { a: undefined, b: { c: undefined } }],
    ['integer-like keys, which come first', { b: 1, 10: 'ten', a: 2, 2: 'two' }],
    [
      'strings that need escaping',
      {
        'line\nbreak': 'quote " back \\ tab \t',
        emoji: 'tide 🌊',
        lone: '\ud800 half',
        nul: '\u0000',
      },
    ],
    ['numbers without a JSON form', [NaN, Infinity, -Infinity, -0, 1e21, 0.1]],
    [
      'toJSON, on dates and records',
      { at: new Date(Date.UTC(2025, 0, 2)), v: { toJSON: () => [1] } },
    ],
    ['boxed primitives', [Object(1), Object('s'), Object(false)]],
    ['sparse arrays', [1, , 3]], // eslint-disable-line no-sparse-arrays
    ['nesting deeper than any split', { a: [{ b: [{ c: [{ d: [1, { e: 'f' }] }] }] }] }],
    ['an array at the top', [{ slot: 1 }, null, 'x', [true]]],
  ];

  it.each(awkward)('matches JSON.stringify for %s at every split depth', (_what, value) => {
    const expected = JSON.stringify(value, null, 2);
    for (let depth = 0; depth <= 6; depth += 1) expect(joined(value, depth)).toBe(expected);
  });

  it('matches JSON.stringify for any JSON value', () => {
    fc.assert(
      fc.property(fc.jsonValue(), fc.integer({ min: 0, max: 5 }), (value, depth) => {
        const wrapped = { value };
        expect(joined(wrapped, depth)).toBe(JSON.stringify(wrapped, null, 2));
      }),
    );
  });

  it('serialises a full document as Save always wrote it, in many small pieces', () => {
    const text = readFileSync(new URL('./fixtures/rich-project.qlry', import.meta.url), 'utf8');
    const read = readDocument(text);
    if (!read.ok) throw new Error(read.message);
    const doc = buildDocument({
      boards: read.project.planners,
      shownBoard: read.activeBoard,
      records: read.project,
      now: new Date(),
    });
    const pieces = [...serialiseDocumentInPieces(doc)];
    expect(pieces.join('')).toBe(serialiseDocument(doc));
    expect(pieces.length).toBeGreaterThan(100);
  });
});
