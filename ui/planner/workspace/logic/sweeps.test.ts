// Storage sweeps: which keys each sweep removes and which it must leave alone.
import { describe, expect, it } from 'vitest';
import {
  discardProjectFileNames,
  discardProjectKeys,
  orphanHistoryKeys,
  strayKeys,
  strayPhotoKeys,
} from './sweeps';

const NS = 'ns-1';

describe('discarding a project', () => {
  it('names every record and view key of the namespace and three keys per board', () => {
    const keys = discardProjectKeys(NS, ['ns-1', 'b-2']);
    expect(keys).toEqual(
      expect.arrayContaining([
        'mrw-char-profiles-v1-ns-1',
        'pp_v1_ns-1',
        'kn_v1_ns-1',
        'mrw-story-questions-v1-ns-1',
        'mrw-char-pill-order-v1-ns-1',
        'mrw-char-colors-v1-ns-1',
        'mrw-chapter-acts-v1-ns-1',
        'mrw-date-zones-v1-ns-1',
        'mrw-slotphotos-v1-b-2',
        'mrw-stackphotos-v1-b-2',
        'history_v1_ns-1_b-2',
      ]),
    );
    // The workspace-wide records are no project's.
    expect(keys).not.toContain('mrw-snapshots-v1');
    expect(keys).not.toContain('mrw-custom-templates-v1');
  });
});

describe('sweeping strays', () => {
  const stored = [
    'mrw-planners-v1',
    'mrw-snapshots-v1',
    'mrw-fav-order-v1',
    'mrw-custom-templates-v1',
    'mrw-chapter-view-v1',
    'mrw-project-closed',
    'mrw-recents-v1',
    'mrw-favourites',
    'mrw-psych-favourites',
    'mrw-seen',
    'mrw-collab-name',
    'mrw-char-profiles-v1-ns-1',
    'mrw-char-profiles-v1-old',
    'pp_v1_old',
    'pp_v1_ns-1',
    'history_v1_ns-1_b-2',
    'history_v1_old_x',
    'mrw-slotphotos-v1-b-2',
    'kn_v1_old',
    'kn_v1_demo-oz-1',
    'qyl-theme',
    'qyl:snap:1:0',
  ];

  it("keeps keys other features own and the kept project's keys, removes other projects' keys", () => {
    expect(strayKeys(stored, NS, ['ns-1', 'b-2'])).toEqual([
      'mrw-char-profiles-v1-old',
      'pp_v1_old',
      'history_v1_old_x',
      'kn_v1_old',
      'kn_v1_demo-oz-1',
    ]);
  });

  it("with nothing kept, removes every project's keys and nothing else", () => {
    expect(strayKeys(stored, null, [])).toEqual([
      'mrw-char-profiles-v1-ns-1',
      'mrw-char-profiles-v1-old',
      'pp_v1_old',
      'pp_v1_ns-1',
      'history_v1_ns-1_b-2',
      'history_v1_old_x',
      'mrw-slotphotos-v1-b-2',
      'kn_v1_old',
      'kn_v1_demo-oz-1',
    ]);
  });

  it('removes photo copies of boards not in the list', () => {
    expect(
      strayPhotoKeys(
        ['mrw-slotphotos-v1-a', 'mrw-stackphotos-v1-b', 'mrw-slotphotos-v1-c', 'mrw-planners-v1'],
        ['a', 'b'],
      ),
    ).toEqual(['mrw-slotphotos-v1-c']);
  });

  it('removes histories whose board (the fourth part) is gone', () => {
    expect(
      orphanHistoryKeys(['history_v1_ns_a', 'history_v1_ns_gone', 'mrw-x'], ['ns', 'a']),
    ).toEqual(['history_v1_ns_gone']);
  });

  it("names a replaced project's files, except those of boards the new project keeps", () => {
    const files = discardProjectFileNames(['a', 'b'], ['b', 'c']);
    expect(files).toEqual(
      expect.arrayContaining([
        'mrw-char-profiles-v1-a.json',
        'mrw-stacknotes-v1-a.json',
        'mrw-slotphotos-v1-a.json',
        'mrw-prose-v1-a.json',
        'mrw-prose-journal-v1-a.json',
      ]),
    );
    expect(files.filter((file) => /-(b|c)\.json$/.test(file))).toEqual([]);
    // The records are named by the first board: kept with it, even when other boards go.
    const records = discardProjectFileNames(['a', 'b'], ['a']);
    expect(records).toEqual(expect.arrayContaining(['mrw-prose-v1-b.json']));
    expect(records.some((file) => file.endsWith('-a.json'))).toBe(false);
    expect(discardProjectFileNames([], [])).toEqual([]);
  });
});
