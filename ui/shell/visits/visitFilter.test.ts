import { describe, expect, it } from 'vitest';
import { shouldReportVisit } from './visitFilter';

describe('visit report filter', () => {
  it.each([
    ['/', null, true],
    ['/planner', '/', true],
    ['/planner', '/planner', false],
    ['/', '/planner', true],
    ['/api', null, false],
    ['/api/version', '/', false],
    ['/admin/users', '/', false],
    ['/_next/static', '/', false],
    // Plain prefixes: anything that begins with one is kept out.
    ['/apiary', '/', false],
    ['/archive', '/', true],
  ])('%s after %s → %s', (path, last, expected) => {
    expect(shouldReportVisit(path, last)).toBe(expected);
  });
});
