import { describe, expect, it } from 'vitest';
import { isHtmlProse, plainProseToHtml } from './proseText';

describe('prose values', () => {
  it.each([
    ['<p>Para</p>', true],
    ['   <h1>Lead</h1>', true],
    ['Text then a closing tag</p>', true],
    ['First line<br>second', true],
    ['Upper case<BR/>break', true],
    ['Plain prose.', false],
    ['3 < 4 and 5 > 2', false],
    ['', false],
    ['a<b', false],
  ])('%j is HTML: %s', (text, html) => {
    expect(isHtmlProse(text)).toBe(html);
  });

  it.each([
    ['', ''],
    ['   ', ''],
    ['One line', '<p>One line</p>'],
    ['First\n\nThird', '<p>First</p><br><p>Third</p>'],
    ['Tom & Jerry <3', '<p>Tom &amp; Jerry &lt;3</p>'],
    ['Windows\r\nlines', '<p>Windows</p><p>lines</p>'],
  ])('plain %j becomes %j', (text, html) => {
    expect(plainProseToHtml(text)).toBe(html);
  });
});
