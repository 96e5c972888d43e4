// Reading and marking the editing surface: its text with block edges as line breaks, the marks
// find and the character highlight add (and take away again before the prose is handed over).

/** Classes of the marks the page adds over prose and never stores. */
export const FIND_CLASS = 'find-hi';
export const FIND_CURRENT_CLASS = 'find-hi-current';
export const CHARACTER_CLASS = 'char-hi';
/** Sense highlights (filled in by the prose checks). */
export const SENSE_CLASS = 'sense-hi';

const BLOCKS = new Set([
  'P',
  'DIV',
  'H1',
  'H2',
  'H3',
  'H4',
  'H5',
  'H6',
  'LI',
  'UL',
  'OL',
  'BLOCKQUOTE',
  'HR',
]);

/**
 * The text of a fragment with a line break at every block edge and `br`: what word counts and
 * Track Changes read (words either side of a block edge never run together).
 */
export function proseLines(root: Node): string {
  let text = '';
  const visit = (node: Node) => {
    if (node.nodeType === Node.TEXT_NODE) {
      text += node.nodeValue ?? '';
      return;
    }
    if (node.nodeType !== Node.ELEMENT_NODE) return;
    const name = (node as Element).tagName;
    if (name === 'BR') {
      text += '\n';
      return;
    }
    const block = BLOCKS.has(name);
    if (block && text !== '' && !text.endsWith('\n')) text += '\n';
    for (const child of Array.from(node.childNodes)) visit(child);
    if (block && !text.endsWith('\n')) text += '\n';
  };
  for (const child of Array.from(root.childNodes)) visit(child);
  return text.replace(/\n$/, '');
}

/** Replace an element by its children. */
export function unwrap(element: Element): void {
  const parent = element.parentNode;
  if (!parent) return;
  while (element.firstChild) parent.insertBefore(element.firstChild, element);
  parent.removeChild(element);
}

/** Take away every page mark (find, character, sense highlights); story tags stay. */
export function removeMarks(root: Element, classes: readonly string[]): void {
  const selector = classes.map((name) => `.${name}`).join(',');
  for (const mark of Array.from(root.querySelectorAll(selector))) unwrap(mark);
  root.normalize();
}

export const PAGE_MARKS = [FIND_CLASS, FIND_CURRENT_CLASS, CHARACTER_CLASS, SENSE_CLASS];

/** The prose as it is stored: the surface's HTML without the page's marks. */
export function committedHtml(root: Element): string {
  const copy = root.cloneNode(true) as Element;
  removeMarks(copy, PAGE_MARKS);
  return copy.innerHTML;
}

function textNodesOutside(root: Element, skip: string): Text[] {
  const nodes: Text[] = [];
  const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!(node.parentElement?.closest(skip) ?? null)) nodes.push(node as Text);
  }
  return nodes;
}

/** Wrap each [start, end) range of a text node, from the back so offsets stay true. */
function wrapRanges(
  node: Text,
  ranges: Array<[number, number]>,
  make: () => HTMLElement,
): HTMLElement[] {
  const made: HTMLElement[] = [];
  for (const [start, end] of [...ranges].reverse()) {
    const tail = node.splitText(start);
    tail.splitText(end - start);
    const wrapper = make();
    tail.parentNode?.insertBefore(wrapper, tail);
    wrapper.appendChild(tail);
    made.unshift(wrapper);
  }
  return made;
}

/**
 * Mark every literal, case-blind match of `query` in the text of `root` not already inside a
 * mark; returns the marks in document order. Text split across neighbouring text nodes (as
 * editing and earlier marks leave it) is joined first, so such a match is found.
 */
export function markMatches(root: Element, query: string): HTMLElement[] {
  removeMarks(root, [FIND_CLASS, FIND_CURRENT_CLASS]);
  if (query === '') return [];
  const needle = query.toLocaleLowerCase();
  const marks: HTMLElement[] = [];
  for (const node of textNodesOutside(root, 'mark')) {
    const hay = (node.nodeValue ?? '').toLocaleLowerCase();
    const ranges: Array<[number, number]> = [];
    for (let at = hay.indexOf(needle); at >= 0; at = hay.indexOf(needle, at + needle.length)) {
      ranges.push([at, at + needle.length]);
    }
    if (ranges.length === 0) continue;
    marks.push(
      ...wrapRanges(node, ranges, () => {
        const mark = root.ownerDocument.createElement('mark');
        mark.className = FIND_CLASS;
        return mark;
      }),
    );
  }
  marks.forEach((mark, index) => mark.setAttribute('data-find', String(index + 1)));
  return marks;
}

/** Replace every literal, case-blind match of `query` in every text node; returns how many. */
export function replaceAllMatches(root: Element, query: string, replacement: string): number {
  removeMarks(root, [FIND_CLASS, FIND_CURRENT_CLASS]);
  if (query === '') return 0;
  const needle = query.toLocaleLowerCase();
  let count = 0;
  for (const node of textNodesOutside(root, 'nothing-skipped')) {
    const text = node.nodeValue ?? '';
    const hay = text.toLocaleLowerCase();
    let out = '';
    let from = 0;
    for (let at = hay.indexOf(needle); at >= 0; at = hay.indexOf(needle, at + needle.length)) {
      out += text.slice(from, at) + replacement;
      from = at + needle.length;
      count++;
    }
    if (from > 0) node.nodeValue = out + text.slice(from);
  }
  return count;
}

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

/**
 * A pattern matching any of `names` as a whole word, ignoring case. Names are literal ("C++"),
 * and a word edge is any letter, mark or digit, of any script ("Zoë" is one word).
 */
export function namesPattern(names: readonly string[]): RegExp | null {
  const usable = names.map((name) => name.trim()).filter(Boolean);
  if (usable.length === 0) return null;
  // Longer names first, so "Anna Maria" wins over "Anna".
  const alternatives = [...usable].sort((a, b) => b.length - a.length).map(escapeRegExp);
  return new RegExp(
    `(?<![\\p{L}\\p{M}\\p{N}_])(?:${alternatives.join('|')})(?![\\p{L}\\p{M}\\p{N}_])`,
    'giu',
  );
}

/** Wrap every whole-word occurrence of a character's name; returns how many were wrapped. */
export function highlightNames(root: Element, names: readonly string[]): number {
  const pattern = namesPattern(names);
  if (!pattern) return 0;
  let count = 0;
  for (const node of textNodesOutside(root, `mark, .${CHARACTER_CLASS}`)) {
    const text = node.nodeValue ?? '';
    const ranges: Array<[number, number]> = [];
    for (const match of text.matchAll(pattern)) {
      ranges.push([match.index ?? 0, (match.index ?? 0) + match[0].length]);
    }
    count += wrapRanges(node, ranges, () => {
      const span = root.ownerDocument.createElement('span');
      span.className = CHARACTER_CLASS;
      return span;
    }).length;
  }
  return count;
}
