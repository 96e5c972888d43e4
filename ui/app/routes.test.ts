import { describe, expect, it } from 'vitest';
import { ROUTES, lifecycleRedirect } from './routes';

describe('route table', () => {
  it('has every path once', () => {
    const paths = ROUTES.map((r) => r.path);
    expect(new Set(paths).size).toBe(paths.length);
  });

  it.each([
    ['/lifecycle', '/quillory'],
    ['/lifecycle/', '/quillory'],
    ['/lifecycle/structure', '/quillory/structure'],
    ['/lifecycle/structure/', '/quillory/structure'],
    ['/lifecycles', null],
    ['/lifecycle/a/b', null],
    ['/quillory', null],
  ])('lifecycle redirect of %s is %s', (from, to) => {
    expect(lifecycleRedirect(from)).toBe(to);
  });
});
