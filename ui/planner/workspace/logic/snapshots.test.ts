// Project snapshot records: what is captured, the defaults for absent texts, and restore.
import { describe, expect, it } from 'vitest';
import { makeSnapshot, readSnapshots, restoreWrites } from './snapshots';

const fixedRandom = (bytes: Uint8Array) => bytes.fill(10);

describe('project snapshots', () => {
  it('captures board names, the scene total and the five texts verbatim', () => {
    const registry = JSON.stringify({
      planners: [
        { id: 'ns', name: 'Board', slotIds: [null, -1, 7] },
        { id: 'b2', name: 'Thread 2', slotIds: [3, null] },
      ],
      activeId: 'ns',
    });
    const snapshot = makeSnapshot(
      '  After Act II  ',
      'ns',
      {
        registry,
        storyQuestions: '[{"id":"sq-1"}]',
        charProfiles: null,
        charNotes: null,
        locationProfiles: '{"Mill":{}}',
      },
      1_700_000_000_000,
      fixedRandom,
    );
    expect(snapshot).toEqual({
      id: 'snap-1700000000000-aaaa',
      name: 'After Act II',
      createdAt: 1_700_000_000_000,
      plannerNames: ['Board', 'Thread 2'],
      totalScenes: 3,
      namespace: 'ns',
      plannersData: registry,
      storyQuestionsData: '[{"id":"sq-1"}]',
      charProfilesData: '{}',
      charNotesData: '{}',
      locProfilesData: '{"Mill":{}}',
    });
    // Each text goes back to local storage and to the file that keeps it durably.
    expect(restoreWrites(snapshot).map((w) => [w.key, w.file, w.text])).toEqual([
      ['mrw-planners-v1', 'mrw-planners-v1.json', registry],
      ['mrw-story-questions-v1-ns', 'mrw-story-questions-v1-ns.json', '[{"id":"sq-1"}]'],
      ['mrw-char-profiles-v1-ns', 'mrw-char-profiles-v1-ns.json', '{}'],
      ['mrw-char-notes-v1-ns', 'mrw-char-notes-v1-ns.json', '{}'],
      ['mrw-loc-profiles-v1-ns', 'mrw-loc-profiles-v1-ns.json', '{"Mill":{}}'],
    ]);
  });

  it('an absent registry is captured as "{}" with no boards', () => {
    const snapshot = makeSnapshot(
      'Empty',
      'ns',
      {
        registry: null,
        storyQuestions: null,
        charProfiles: null,
        charNotes: null,
        locationProfiles: null,
      },
      1,
    );
    expect(snapshot).toMatchObject({
      plannersData: '{}',
      plannerNames: [],
      totalScenes: 0,
      storyQuestionsData: '[]',
    });
  });

  it('reading the stored list drops entries that are not snapshots', () => {
    const good = makeSnapshot(
      'A',
      'ns',
      {
        registry: null,
        storyQuestions: null,
        charProfiles: null,
        charNotes: null,
        locationProfiles: null,
      },
      1,
    );
    expect(readSnapshots([good, null, { id: 'x' }, 'text'])).toEqual([good]);
    expect(readSnapshots('nope')).toEqual([]);
  });
});
