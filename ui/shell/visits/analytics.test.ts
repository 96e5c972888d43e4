// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { installAnalytics } from './analytics';

const outsideScripts = () =>
  [...document.querySelectorAll('script')].map((s) => s.src).filter((src) => src !== '');

afterEach(() => {
  document.head.innerHTML = '';
  delete window.dataLayer;
});

describe('analytics tag', () => {
  it.each(['', '   ', 'not an id', 'G-<script>'])('loads nothing for the identifier %j', (id) => {
    installAnalytics(id);
    expect(outsideScripts()).toEqual([]);
    expect(window.dataLayer).toBeUndefined();
  });

  it('loads the tag for a configured identifier', () => {
    installAnalytics('G-Q1LL0RY42');
    expect(outsideScripts()).toEqual(['https://www.googletagmanager.com/gtag/js?id=G-Q1LL0RY42']);
    expect(window.dataLayer).toHaveLength(2);
  });
});
