// Storage sweeps: which keys each sweep removes and which it must leave alone.
import { describe, expect, it } from 'vitest';
import { discardProjectKeys, orphanHistoryKeys, strayKeys, strayPhotoKeys } from './sweeps';

const NS = 'ns-1';

describe('discarding a project', () => {
  it('names the fourteen record keys of the namespace and three keys per board', () => {
    const keys = discardProjectKeys(NS, ['ns-1', 'b-2']);
    expect(keys).toHaveLength(14 + 2 * 3);
    expect(keys).toEqual(
      expect.arrayContaining([
        'mrw-char-profiles-v1-ns-1',
        'pp_v1_ns-1',
        'mrw-story-questions-v1-ns-1',
        'mrw-slotphotos-v1-b-2',
        'mrw-stackphotos-v1-b-2',
        'history_v1_ns-1_b-2',
      ]),
    );
    // Knowledge items and the pill order are not among them.
    expect(keys).not.toContain('kn_v1_ns-1');
    expect(keys).not.toContain('mrw-char-pill-order-v1-ns-1');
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
    'mrw-char-profiles-v1-ns-1',
    'mrw-char-profiles-v1-old',
    'pp_v1_old',
    'pp_v1_ns-1',
    'history_v1_ns-1_b-2',
    'history_v1_old_x',
    'mrw-slotphotos-v1-b-2',
    'kn_v1_old',
    'qyl-theme',
    'qyl:snap:1:0',
  ];

  it('keeps fixed keys and keys of the kept project, removes other product keys', () => {
    expect(strayKeys(stored, NS, ['ns-1', 'b-2'])).toEqual([
      'mrw-recents-v1',
      'mrw-char-profiles-v1-old',
      'pp_v1_old',
      'history_v1_old_x',
    ]);
  });

  it('with nothing kept, removes every product key except the fixed ones', () => {
    expect(strayKeys(stored, null, [])).toEqual([
      'mrw-recents-v1',
      'mrw-char-profiles-v1-ns-1',
      'mrw-char-profiles-v1-old',
      'pp_v1_old',
      'pp_v1_ns-1',
      'history_v1_ns-1_b-2',
      'history_v1_old_x',
      'mrw-slotphotos-v1-b-2',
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
});
