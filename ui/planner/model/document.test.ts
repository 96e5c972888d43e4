// Reading and building .qlry documents: defaults, legacy forms, hostile input, the round trip.
import { readFileSync } from 'node:fs';
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { buildDocument, serialiseDocument } from './buildDocument';
import { newBoard } from './newBoard';
import { nameColour } from './palette';
import type { ProjectRecords } from './projectTypes';
import { MAX_LIST_ENTRIES, TOO_LARGE_MESSAGE, readDocument } from './readDocument';
import type { ReadDocumentSuccess } from './readDocument';
import { readRegistry } from './registry';

const richText = readFileSync(new URL('./fixtures/rich-project.qlry', import.meta.url), 'utf8');

function read(doc: unknown): ReadDocumentSuccess {
  const result = readDocument(JSON.stringify(doc));
  if (!result.ok) throw new Error(`refused: ${result.message}`);
  return result;
}

const board = (fields: object) => ({ id: 'board-a', name: 'Board', ...fields });

describe('reading a document', () => {
  it.each([
    ['no version', { planners: [] }],
    ['version 0', { version: 0 }],
    ['version false', { version: false }],
    ['an array', [1]],
    ['a number', 7],
  ])('refuses %s', (_, doc) => {
    expect(readDocument(JSON.stringify(doc))).toEqual({
      ok: false,
      reason: 'invalid',
      message: 'Invalid .qlry file.',
    });
  });

  it('tells text that is not JSON apart from a document it refuses', () => {
    expect(readDocument('{"version": 1,')).toMatchObject({ ok: false, reason: 'not-json' });
  });

  it.each([[{ planners: [] }], [{ planners: 'none' }], [{}]])(
    'opens %j as one new board',
    (fields) => {
      const { project, activeBoard, namespace } = read({ version: 2, ...fields });
      expect(project.planners).toHaveLength(1);
      expect(activeBoard).toMatchObject({
        name: 'Board',
        slotIds: [null, null, null],
        chapterTitles: ['Track 1', null, null],
        actMarkers: [1, 2],
      });
      expect(project.activeId).toBe(activeBoard.id);
      expect(namespace).toBe(activeBoard.id);
    },
  );

  it.each([
    [4, [1, 3]],
    [5, [2, 3]],
    [6, [2, 4]],
  ])('gives a board of %i slots without markers %j', (slots, markers) => {
    const { activeBoard } = read({
      version: 1,
      planners: [board({ slotIds: new Array(slots).fill(null) })],
    });
    expect(activeBoard.actMarkers).toEqual(markers);
  });

  it('fills what an older board lacks and keeps what it has', () => {
    const { activeBoard } = read({
      version: 1,
      planners: [
        board({ slotIds: [4, null], plannerNotes: 'Draft two', customField: { kept: true } }),
      ],
    });
    expect(activeBoard).toMatchObject({
      notes: [null, null],
      titles: [null, null],
      statuses: [null, null],
      slotStacks: [null, null],
      stackTitles: [null, null],
      stickyNotes: [],
      actLabels: null,
      beatDescs: null,
      chapterTitles: null,
      stackLocations: null,
      plannerNotes: 'Draft two',
      customField: { kept: true },
    });
    expect(activeBoard).not.toHaveProperty('slotSynopses');
  });

  it('replaces former default character colours by the name colour', () => {
    const { project } = read({ version: 1, charColors: { Ann: '#ef4444', Bo: '#123456' } });
    expect(project.charColors).toEqual({ Ann: nameColour('Ann'), Bo: '#123456' });
  });

  it('shows the board named by activeId, else the first', () => {
    const planners = [board({ id: 'first', slotIds: [] }), board({ id: 'second', slotIds: [] })];
    expect(read({ version: 1, planners, activeId: 'second' }).activeBoard.id).toBe('second');
    expect(read({ version: 1, planners, activeId: 'gone' }).activeBoard.id).toBe('first');
  });
});

describe('the effects of taking a document', () => {
  it('clears the stored beat snapshots whenever the document carries the map, even empty', () => {
    const withEmpty = read({ version: 1, beatSnapshots: {} }).effects;
    expect(withEmpty.clearBeatSnapshots).toBe(true);
    expect(withEmpty.storage.some(({ key }) => key.startsWith('qyl:snap:'))).toBe(false);
    expect(read({ version: 1 }).effects.clearBeatSnapshots).toBe(false);
  });

  it('writes every record under the new namespace and strips photos from the registry', () => {
    const { effects, namespace } = read(JSON.parse(richText));
    const keys = effects.storage.map(({ key }) => key);
    expect(keys).toEqual(
      expect.arrayContaining([
        `mrw-char-profiles-v1-${namespace}`,
        `mrw-story-questions-v1-${namespace}`,
        `pp_v1_${namespace}`,
        `kn_v1_${namespace}`,
        `mrw-char-order-v1-${namespace}`,
        'qyl:snap:0:-1',
        'mrw-snapshots-v1',
      ]),
    );
    expect(
      effects.storage.find(({ key }) => key === `mrw-char-order-v1-${namespace}`)?.value,
    ).toEqual({
      mode: 'alpha',
      zones: { main: [], secondary: [], extras: [] },
    });
    expect(effects.files.map(({ file }) => file)).toContain(`mrw-slotphotos-v1-${namespace}.json`);
    expect(
      effects.registry.planners.every((b) => b.slotPhotos === null && b.stackPhotos === null),
    ).toBe(true);
    expect(effects.clearUnsavedAfterMs).toBe(600);
    expect(effects.discardOpenProject).toBe(true);
  });
});

describe('untrusted documents', () => {
  it('turns values of the wrong type into nulls and aligns arrays with the slots', () => {
    const { activeBoard } = read({
      version: 1,
      planners: [
        board({
          slotIds: [7, 'x', 2.5, null],
          titles: [1, {}, 'Harbour'],
          slotModes: ['research', 'drafting'],
          notes: ['a', 'b', 'c', 'd', 'e', 'f'],
          slotStacks: [[3, 'y'], 'stack', null],
          stackNotes: [['only one'], ['no stack here']],
          statuses: 'done',
          actMarkers: [1, -2, 'x', 3],
          slotPhotos: [{ dataUrl: 'javascript:alert(1)', cropX: 0, cropY: 0, scale: 1 }],
        }),
      ],
    });
    expect(activeBoard.slotIds).toEqual([7, null, null, null]);
    expect(activeBoard.titles).toEqual([null, null, 'Harbour', null]);
    expect(activeBoard.slotModes).toEqual(['research', 'writing', 'writing', 'writing']);
    expect(activeBoard.notes).toEqual(['a', 'b', 'c', 'd']);
    expect(activeBoard.slotStacks).toEqual([[3, null], null, null, null]);
    expect(activeBoard.stackNotes).toEqual([['only one', null], null, null, null]);
    expect(activeBoard.statuses).toEqual([null, null, null, null]);
    expect(activeBoard.actMarkers).toEqual([1, 3]);
    expect(activeBoard.slotPhotos).toEqual([null, null, null, null]);
  });

  it('never lets a key reach a prototype', () => {
    const text =
      '{"version":1,"__proto__":{"polluted":1},"charNotes":{"__proto__":{"polluted":1},"Ann":"x"},' +
      '"planners":[{"id":"b","name":"B","slotIds":[],"chapterColorMap":{"__proto__":"#fff"},"__proto__":{"polluted":1}}]}';
    const result = readDocument(text);
    expect(result.ok).toBe(true);
    if (!result.ok) return;
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(Object.keys(result.project.charNotes)).toEqual(['Ann']);
    expect(Object.getPrototypeOf(result.project.charNotes)).toBe(Object.prototype);
    expect(Object.keys(result.activeBoard.chapterColorMap ?? {})).toEqual([]);
  });

  it('replaces board ids that could name a path, and follows them in board lists', () => {
    const { project } = read({
      version: 1,
      planners: [
        board({ id: '../../config', slotIds: [] }),
        board({ id: 'twin', slotIds: [] }),
        board({ id: 'twin', slotIds: [] }),
      ],
      activeId: '../../config',
      storyQuestions: [
        {
          id: 'sq-1',
          text: 'Who lit the lamp?',
          plannerIds: ['../../config'],
          raisedAt: -1,
          stages: [2, 'x', 2],
        },
      ],
    });
    const [first, second, third] = project.planners.map((b) => b.id);
    expect(first).toMatch(/^[0-9a-f-]{36}$/);
    expect(new Set([first, second, third]).size).toBe(3);
    expect(project.activeId).toBe(first);
    expect(project.storyQuestions[0]).toMatchObject({
      plannerIds: [first],
      raisedAt: null,
      stages: [2],
    });
  });

  it('writes beat snapshots only under their own keys', () => {
    const { effects } = read({
      version: 1,
      beatSnapshots: { 'qyl:snap:1:0': [], 'mrw-planners-v1': [], 'qyl:snap:2:-1': 'not a list' },
    });
    expect(
      effects.storage.filter(({ key }) => !key.startsWith('mrw-') && !/_v1_/.test(key)),
    ).toEqual([{ key: 'qyl:snap:1:0', value: [] }]);
    expect(effects.storage.some(({ key }) => key === 'mrw-planners-v1')).toBe(false);
  });

  it.each([
    ['too many slots', { planners: [board({ slotIds: new Array(20001).fill(null) })] }],
    [
      'a stack too long',
      { planners: [board({ slotIds: [1], slotStacks: [new Array(1001).fill(1)] })] },
    ],
    [
      'too many boards',
      { planners: new Array(501).fill(0).map((_, i) => board({ id: `b${i}`, slotIds: [] })) },
    ],
  ])('refuses %s', (_, fields) => {
    expect(readDocument(JSON.stringify({ version: 1, ...fields }))).toMatchObject({
      ok: false,
      reason: 'invalid',
    });
  });

  it('refuses nesting deeper than any document has', () => {
    const deep = `{"version":1,"cmmState":{"groups":${'['.repeat(5000)}${']'.repeat(5000)}}}`;
    expect(readDocument(deep)).toMatchObject({ ok: false, reason: 'invalid' });
  });

  it('refuses a list or map longer than any story has, saying so, and reads one at the limit', () => {
    const board = (extra: Record<string, unknown>) =>
      JSON.stringify({ version: 1, planners: [{ id: 'b', slotIds: [-1], ...extra }] });
    const names = (n: number) => Array.from({ length: n }, (_, i) => `Chapter ${i}`);
    const cases: Array<[string, string]> = [
      ['a chapter order', board({ chapterOrder: names(MAX_LIST_ENTRIES + 1) })],
      [
        'a colour map',
        board({
          chapterColorMap: Object.fromEntries(names(MAX_LIST_ENTRIES + 1).map((n) => [n, '#fff'])),
        }),
      ],
      ['a record', JSON.stringify({ version: 1, extraChars: names(MAX_LIST_ENTRIES + 1) })],
    ];
    for (const [what, text] of cases) {
      expect(readDocument(text), what).toEqual({
        ok: false,
        reason: 'too-large',
        message: TOO_LARGE_MESSAGE,
      });
    }
    const atLimit = readDocument(board({ chapterOrder: names(MAX_LIST_ENTRIES) }));
    expect(atLimit.ok && atLimit.activeBoard.chapterOrder?.length).toBe(MAX_LIST_ENTRIES);
  });

  it('never throws, whatever the document holds', () => {
    const field = fc.constantFrom(
      'planners',
      'charProfiles',
      'storyQuestions',
      'locationProfiles',
      'cmmState',
      'beatSnapshots',
      'slotPhotos',
      'activeId',
    );
    const boardField = fc.constantFrom(
      'slotIds',
      'slotStacks',
      'stackNotes',
      'stickyNotes',
      'chapterBeatOrder',
      'slotSwt',
      'scenePurposes',
      'slotCharMotivations',
      'storyMarkers',
      'actMarkers',
    );
    fc.assert(
      fc.property(
        fc.dictionary(field, fc.jsonValue({ maxDepth: 3 })),
        fc.dictionary(boardField, fc.jsonValue({ maxDepth: 3 })),
        (doc, boardFields) => {
          const result = readDocument(
            JSON.stringify({
              ...doc,
              version: 1,
              planners: [board({ slotIds: [1, null], ...boardFields })],
            }),
          );
          expect(result.ok).toBe(true);
          readDocument(JSON.stringify({ version: 1, ...doc }));
        },
      ),
      { numRuns: 150 },
    );
  });
});

describe('legacy stored forms', () => {
  it('reads a registry board named "My Story" as "Board"', () => {
    const registry = readRegistry({
      planners: [board({ name: 'My Story', slotIds: [1] })],
      activeId: 'board-a',
    });
    expect(registry?.planners[0].name).toBe('Board');
  });

  it('reads the older store of scene card ids as one board', () => {
    const registry = readRegistry(null, [5, -1, null, 9]);
    expect(registry?.planners[0]).toMatchObject({
      name: 'Board',
      slotIds: [5, -1, null, 9],
      titles: [null, null, null, null],
      actMarkers: [1, 3],
      stickyNotes: null,
    });
  });
});

describe('building a document', () => {
  const noRecords = read({ version: 1 }).project as ProjectRecords;

  it('writes an empty project as one new board, with version 1 and the time in UTC', () => {
    const doc = buildDocument({
      boards: [],
      shownBoard: null,
      records: noRecords,
      now: new Date(Date.UTC(2025, 0, 31, 12)),
    });
    expect(doc.version).toBe(1);
    expect(doc.savedAt).toBe('2025-01-31T12:00:00.000Z');
    expect(doc.planners).toHaveLength(1);
    expect(doc.activeId).toBe(doc.planners[0].id);
    expect(doc).not.toHaveProperty('collaborator');
  });

  it("takes the shown board's latest state and its duplicated fields", () => {
    const stored = newBoard('Board', 2, 'one');
    const shown = { ...stored, titles: ['Arrival', null], slotActTags: ['Act 1', null] };
    const doc = buildDocument({
      boards: [stored, newBoard('Thread 2', 1, 'two')],
      shownBoard: shown,
      records: noRecords,
      storageEntries: [
        ['qyl:snap:0:-1', '[{"label":"first"}]'],
        ['qyl:snap:1:-1', '{broken'],
        ['mrw-x', '[]'],
      ],
      now: new Date(),
    });
    expect(doc.planners[0]).toBe(shown);
    expect(doc.activeId).toBe('one');
    expect(doc.slotActTags).toEqual(['Act 1', null]);
    expect(doc.beatSnapshots).toEqual({ 'qyl:snap:0:-1': [{ label: 'first' }] });
  });

  it('round-trips a document with every field: read and rebuilt, only savedAt differs', () => {
    const result = readDocument(richText);
    if (!result.ok) throw new Error(result.message);
    const { project, activeBoard, collaborator, baseSnapshot, effects } = result;
    const storedSnapshots = effects.storage
      .filter(({ key }) => key.startsWith('qyl:snap:'))
      .map(({ key, value }) => [key, JSON.stringify(value)] as const);
    const rebuilt = buildDocument({
      boards: project.planners,
      shownBoard: activeBoard,
      records: project,
      storageEntries: storedSnapshots,
      collaboration: collaborator && baseSnapshot ? { collaborator, baseSnapshot } : null,
      now: new Date(Date.UTC(2025, 5, 1, 8, 30, 15, 250)),
    });
    expect(rebuilt.savedAt).toBe('2025-06-01T08:30:15.250Z');
    const original = JSON.parse(richText) as { savedAt: string };
    expect(serialiseDocument({ ...rebuilt, savedAt: original.savedAt }) + '\n').toBe(richText);
  });
});
