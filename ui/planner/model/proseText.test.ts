import { describe, expect, it } from 'vitest';
import { isHtmlProse, plainProseToHtml } from './proseText';
import { timeCraftFields, withTimeCraftNotes } from './timeCraft';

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

describe('Time Craft entries', () => {
  it.each([
    [null, ['', '', '', '']],
    ['just notes', ['', '', '', 'just notes']],
    [
      'Flashback\u001f2020-01-01\u001f\u001fShe remembers',
      ['Flashback', '2020-01-01', '', 'She remembers'],
    ],
    ['Timeframe\u001fa\u001fb', ['Timeframe', 'a', 'b', '']],
  ])('%j reads as %j', (stored, fields) => {
    expect(timeCraftFields(stored)).toEqual(fields);
  });

  it('writes back only the notes', () => {
    expect(withTimeCraftNotes('Time Jump\u001f2021\u001f2022\u001fold', '<p>new</p>')).toBe(
      'Time Jump\u001f2021\u001f2022\u001f<p>new</p>',
    );
  });
});
