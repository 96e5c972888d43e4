import { describe, expect, it } from 'vitest';
import { parseVersion, updateNoticeFor } from './versionCompare';

describe('update notice against 1.5.19', () => {
  it.each([
    ['1.5.20', 'banner'],
    ['1.5.21', 'required'],
    ['1.6.0', 'required'],
    ['2.0.0', 'required'],
    ['1.4.30', 'none'],
    ['1.5.19', 'none'],
    // Missing parts are 0 and a fourth part is not read.
    ['2', 'required'],
    ['1.5.19.9', 'none'],
    ['1.5.20.9', 'banner'],
  ])('%s → %s', (latest, kind) => {
    expect(
      updateNoticeFor({ version: latest, downloadUrl: 'https://x.test/d' }, '1.5.19').kind,
    ).toBe(kind);
  });

  it.each([[null], ['1.6.0'], [{}], [{ version: 2 }], [{ version: '' }]])(
    'shows nothing for the malformed answer %j',
    (answer) => {
      expect(updateNoticeFor(answer, '1.5.19')).toEqual({ kind: 'none' });
    },
  );

  it('carries the announced version and download address', () => {
    expect(
      updateNoticeFor({ version: '1.5.20', downloadUrl: 'https://x.test/d' }, '1.5.19'),
    ).toEqual({ kind: 'banner', latest: '1.5.20', downloadUrl: 'https://x.test/d' });
  });
});

describe('parseVersion', () => {
  it.each([
    ['1.5.19', [1, 5, 19]],
    ['1.5', [1, 5, 0]],
    ['2', [2, 0, 0]],
    ['1.x.3', [1, 0, 3]],
  ])('%s → %j', (text, triple) => {
    expect(parseVersion(text)).toEqual(triple);
  });
});
