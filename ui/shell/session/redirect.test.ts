import { describe, expect, it } from 'vitest';
import { safeRedirect } from './redirect';

describe('redirect after sign-in', () => {
  it.each([
    ['/planner', '/planner'],
    ['/account?tab=1#x', '/account?tab=1#x'],
    ['/', '/'],
    [null, '/'],
    ['', '/'],
    ['planner', '/'],
    ['https://elsewhere.test/', '/'],
    ['//elsewhere.test/path', '/'],
    ['/\\elsewhere.test', '/'],
    ['/\t/elsewhere.test', '/'],
    ['/planner\n', '/'],
    [' /planner', '/'],
  ])('%j goes to %j', (value, expected) => {
    expect(safeRedirect(value)).toBe(expected);
  });
});
