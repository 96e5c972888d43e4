// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import {
  committedHtml,
  highlightNames,
  markMatches,
  proseLines,
  removeMarks,
  replaceAllMatches,
} from './editorDom';
import { removeTag, tagElement, wrapRange } from './storyTags';

function surface(html: string): HTMLDivElement {
  const root = document.createElement('div');
  root.innerHTML = html;
  return root;
}

describe('the text of the editing surface', () => {
  it.each([
    ['<p>one</p><p>two</p>', 'one\ntwo'],
    ['<p>one<br>two</p>', 'one\ntwo'],
    ['<h1>Title</h1>text', 'Title\ntext'],
    ['<ul><li>a</li><li>b</li></ul><p>c</p>', 'a\nb\nc'],
    ['<p>a <b>bold</b> word</p>', 'a bold word'],
    ['<p>first</p><br><p>third</p>', 'first\n\nthird'],
  ])('%s reads as %j', (html, text) => {
    expect(proseLines(surface(html))).toBe(text);
  });
});

describe('find', () => {
  it('marks literal, case-blind matches, numbered in order', () => {
    const root = surface('<p>The cat. THE end (the.)</p><p>then</p>');
    const marks = markMatches(root, 'the');
    expect(marks.map((m) => [m.textContent, m.getAttribute('data-find')])).toEqual([
      ['The', '1'],
      ['THE', '2'],
      ['the', '3'],
      ['the', '4'],
    ]);
    expect(markMatches(root, '(the.)').map((m) => m.textContent)).toEqual(['(the.)']);
  });

  it('finds a word split across neighbouring text nodes', () => {
    const root = surface('<p></p>');
    const p = root.querySelector('p')!;
    p.append(document.createTextNode('brass k'), document.createTextNode('ey here'));
    expect(markMatches(root, 'key').map((m) => m.textContent)).toEqual(['key']);
  });

  it('re-joins the text when the marks go, leaving the prose as it was', () => {
    const html = '<p>Alpha <em>beta</em> alpha</p>';
    const root = surface(html);
    markMatches(root, 'alpha');
    removeMarks(root, ['find-hi', 'find-hi-current']);
    expect(root.innerHTML).toBe(html);
    expect(root.querySelector('p')!.childNodes.length).toBe(3);
  });

  it('replaces every occurrence in every text node', () => {
    const root = surface('<p>cat Cat <b>cat</b></p>');
    expect(replaceAllMatches(root, 'cat', 'dog')).toBe(3);
    expect(root.innerHTML).toBe('<p>dog dog <b>dog</b></p>');
  });
});

describe('character names', () => {
  it.each([
    ['<p>Zoë met zoë and Zoëy.</p>', ['Zoë'], 2],
    ['<p>C++ and C++11 and xC++</p>', ['C++'], 1],
    ['<p>Anna Maria and Anna.</p>', ['Anna', 'Anna Maria'], 2],
    ['<p>Ann went; Anne stayed.</p>', ['Ann'], 1],
    ['<p>Jo.</p>', ['  '], 0],
  ])('%s with %j highlights %i', (html, names, count) => {
    expect(highlightNames(surface(html), names)).toBe(count);
  });

  it('skips text already highlighted or marked', () => {
    const root = surface('<p>Eve and <mark class="find-hi">Eve</mark></p>');
    expect(highlightNames(root, ['Eve'])).toBe(1);
    expect(highlightNames(root, ['Eve'])).toBe(0);
  });
});

describe('committed prose', () => {
  it('drops find, character and sense marks and keeps story tags', () => {
    const root = surface(
      '<p><mark class="find-hi find-hi-current">Eve</mark> saw <span class="char-hi">Adam</span> ' +
        '<span class="sense-hi">glint</span> <span class="beat-marker bm-sq">why</span></p>',
    );
    expect(committedHtml(root)).toBe(
      '<p>Eve saw Adam glint <span class="beat-marker bm-sq">why</span></p>',
    );
    // The surface itself keeps its marks: committing while find is open leaves the bar working.
    expect(root.querySelectorAll('mark').length).toBe(1);
  });
});

describe('story tags', () => {
  const tag = { type: 'plant' as const, id: 'pp-1', label: 'Key', colour: '#14b8a6' };

  it('wraps exactly the selected text in a tag carrying its record', () => {
    const root = surface('<p>The brass key lay there.</p>');
    const text = root.querySelector('p')!.firstChild!;
    const range = document.createRange();
    range.setStart(text, 4);
    range.setEnd(text, 13);
    const made = wrapRange(range, tagElement(document, tag, 1700000000000));
    expect(made?.outerHTML).toMatch(
      /^<span class="beat-marker bm-plant" data-bm-type="plant" data-bm-id="pp-1" data-bm-label="Key" data-bm-color="#14b8a6" data-bm-iid="bm-1700000000000-[0-9a-z]{4}">brass key<\/span>$/,
    );
    expect(root.textContent).toBe('The brass key lay there.');
  });

  it.each([
    [
      'crosses the end of an element',
      (p: Element) => [p.firstChild!, 2, p.querySelector('b')!.firstChild!, 2],
    ],
    ['is empty', (p: Element) => [p.firstChild!, 2, p.firstChild!, 2]],
  ] as const)('tags nothing when the selection %s', (_name, ends) => {
    const root = surface('<p>one <b>two</b> three</p>');
    const [startNode, startOffset, endNode, endOffset] = ends(root.querySelector('p')!);
    const range = document.createRange();
    range.setStart(startNode as Node, startOffset as number);
    range.setEnd(endNode as Node, endOffset as number);
    const before = root.innerHTML;
    expect(wrapRange(range, tagElement(document, tag, 1))).toBeNull();
    expect(root.innerHTML).toBe(before);
  });

  it('removes a tag and keeps its text joined with the text around it', () => {
    const root = surface('<p>a <span class="beat-marker bm-sq">b</span> c</p>');
    removeTag(root.querySelector('.beat-marker')!);
    expect(root.innerHTML).toBe('<p>a b c</p>');
    expect(root.querySelector('p')!.childNodes.length).toBe(1);
  });

  it('refuses a colour that is not #rrggbb', () => {
    expect(tagElement(document, { ...tag, colour: 'red;x' }, 1).getAttribute('data-bm-color')).toBe(
      '#64748b',
    );
  });
});
