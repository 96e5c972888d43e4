// Every piece of HTML that did not come from our own code — stored prose, snapshots, pasted and
// dropped text, imported files — passes through here before it reaches a page that can write
// files. The rules are an allow-list of exactly what the prose editor writes; anything else is
// unwrapped (elements) or dropped (attributes). DOMPurify parses in an inert document, so the
// input is never parsed in the live page first.
import DOMPurify from 'dompurify';
import type { Config } from 'dompurify';

/** The elements the prose editor writes and accepts. */
export const PROSE_ELEMENTS = [
  'p',
  'br',
  'h1',
  'h2',
  'h3',
  'h4',
  'h5',
  'h6',
  'strong',
  'b',
  'em',
  'i',
  'u',
  's',
  'mark',
  'span',
  'a',
  'ul',
  'ol',
  'li',
  'blockquote',
  'hr',
  'div',
] as const;

/** The screenplay roles a top-level block can carry. */
export const SCRIPT_CLASSES = ['s-slug', 's-action', 's-char', 's-dial', 's-paren', 's-trans'];

/** The kinds of story tag a span of prose can carry. */
export const STORY_TAG_TYPES = ['sq', 'motivation', 'plant', 'fact', 'backstory', 'knowledge'];

const ALLOWED_CLASSES = new Set([
  ...SCRIPT_CLASSES,
  'beat-marker',
  ...STORY_TAG_TYPES.map((type) => `bm-${type}`),
]);

const TAG_DATA = ['data-bm-type', 'data-bm-id', 'data-bm-label', 'data-bm-color', 'data-bm-iid'];

/** Characters no legitimate attribute value of ours carries: controls and the null character. */
// eslint-disable-next-line no-control-regex
const CONTROL = /[\u0000-\u001f\u007f-\u009f]/;

/**
 * Links may only point to the web or to mail. A scheme is read after removing what browsers
 * ignore inside one (white space and control characters), so "java\tscript:" is refused too.
 */
const SAFE_HREF = /^(?:https?:\/\/|mailto:)/i;

const HEX_COLOUR = /^#[0-9a-f]{6}$/i;

/** Each kept style property with the only values it may take. */
const STYLE_RULES: Record<string, RegExp> = {
  'text-align': /^(?:left|center|right|justify|start|end)$/i,
  'font-weight': /^(?:normal|bold|bolder|lighter|[1-9]00)$/i,
  'font-style': /^(?:normal|italic|oblique)$/i,
  'text-decoration':
    /^(?:none|(?:underline|line-through|overline)(?:\s+(?:underline|line-through|overline))*)$/i,
  color:
    /^(?:#[0-9a-f]{3}|#[0-9a-f]{6}|rgba?\(\s*\d{1,3}%?\s*,\s*\d{1,3}%?\s*,\s*\d{1,3}%?\s*(?:,\s*(?:0|1|0?\.\d+)\s*)?\)|[a-z]{3,20})$/i,
};

/** A style attribute's declarations as [property, value] pairs, lower-cased names. */
export function styleDeclarations(style: string): Array<[string, string]> {
  const pairs: Array<[string, string]> = [];
  for (const part of style.split(';')) {
    const colon = part.indexOf(':');
    if (colon < 0) continue;
    const name = part.slice(0, colon).trim().toLowerCase();
    const value = part
      .slice(colon + 1)
      .trim()
      .replace(/\s*!important$/i, '');
    if (name && value) pairs.push([name, value]);
  }
  return pairs;
}

/** Only the allowed declarations with allowed values; empty when none survive. */
function safeStyle(style: string): string {
  if (CONTROL.test(style) || /[\\/]|url\s*\(|expression/i.test(style)) {
    // Escapes, comments and functions other than rgb() have no place in what the editor writes;
    // rather than decode them, the whole attribute goes.
    return '';
  }
  return styleDeclarations(style)
    .filter(([name, value]) => STYLE_RULES[name]?.test(value))
    .map(([name, value]) => `${name}: ${value};`)
    .join(' ');
}

function safeAttribute(name: string, value: string): string | null {
  switch (name) {
    case 'class': {
      const kept = value.split(/\s+/).filter((token) => ALLOWED_CLASSES.has(token));
      return kept.length ? kept.join(' ') : null;
    }
    case 'style': {
      const kept = safeStyle(value);
      return kept || null;
    }
    case 'href': {
      if (CONTROL.test(value)) return null;
      return SAFE_HREF.test(value.trim()) ? value.trim() : null;
    }
    case 'data-bm-color':
      return HEX_COLOUR.test(value) ? value : null;
    case 'data-bm-type':
      return STORY_TAG_TYPES.includes(value) ? value : null;
    case 'data-bm-id':
    case 'data-bm-label':
    case 'data-bm-iid':
      return CONTROL.test(value) ? null : value;
    default:
      return null;
  }
}

const PROSE_CONFIG: Config = {
  ALLOWED_TAGS: [...PROSE_ELEMENTS],
  ALLOWED_ATTR: ['class', 'style', 'href', ...TAG_DATA],
  ALLOW_DATA_ATTR: false,
  ALLOW_ARIA_ATTR: false,
  ALLOW_UNKNOWN_PROTOCOLS: false,
  ALLOWED_URI_REGEXP: SAFE_HREF,
  // Tag data are plain values checked by our own rules below, never followed as links.
  ADD_URI_SAFE_ATTR: TAG_DATA,
  KEEP_CONTENT: true,
  // script, style, template, iframe… lose their content as well as their tags.
  FORBID_CONTENTS: [
    'script',
    'style',
    'template',
    'noscript',
    'noembed',
    'noframes',
    'iframe',
    'object',
    'embed',
    'svg',
    'math',
    'title',
    'textarea',
    'select',
    'xmp',
    'plaintext',
  ],
  WHOLE_DOCUMENT: false,
};

type Purifier = ReturnType<typeof DOMPurify>;

let purifier: Purifier | null = null;

/** One purifier for this page, with our attribute rules installed once. */
function prosePurifier(): Purifier {
  if (purifier) return purifier;
  const instance = DOMPurify(window);
  instance.addHook('uponSanitizeAttribute', (_node, data) => {
    const kept = safeAttribute(data.attrName, data.attrValue);
    if (kept === null) {
      data.keepAttr = false;
      return;
    }
    data.attrValue = kept;
  });
  purifier = instance;
  return instance;
}

/** Prose HTML reduced to what the editor itself writes. */
export function sanitizeProse(html: string): string {
  return prosePurifier().sanitize(html, PROSE_CONFIG) as unknown as string;
}

// ---- pasted rich text ----------------------------------------------------------------------

/** What a pasted colour becomes: near white turns dark so it shows on the page; others go. */
const READABLE_TEXT = '#1e293b';

function channels(colour: string): [number, number, number] | null {
  const value = colour.trim().toLowerCase();
  const rgb = /^rgba?\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*(?:,[^)]*)?\)$/.exec(value);
  if (rgb) return [Number(rgb[1]), Number(rgb[2]), Number(rgb[3])];
  const long = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/.exec(value);
  if (long) return [parseInt(long[1], 16), parseInt(long[2], 16), parseInt(long[3], 16)];
  const short = /^#([0-9a-f])([0-9a-f])([0-9a-f])$/.exec(value);
  if (short)
    return [short[1], short[2], short[3]].map((c) => parseInt(c + c, 16)) as [
      number,
      number,
      number,
    ];
  return null;
}

/** True for a colour whose red, green and blue are each above 200. */
export function isNearWhite(colour: string): boolean {
  const rgb = channels(colour);
  return rgb !== null && rgb.every((channel) => channel > 200);
}

/** The inline style a pasted element keeps: its weight, slant, underline, alignment, readability. */
export function pastedStyle(style: string): string {
  const kept: string[] = [];
  for (const [name, value] of styleDeclarations(style)) {
    const v = value.toLowerCase();
    if (name === 'font-weight') {
      const numeric = Number(v);
      if (v === 'bold' || (Number.isFinite(numeric) && numeric >= 600)) {
        kept.push('font-weight: bold');
      }
    } else if (name === 'font-style' && v === 'italic') {
      kept.push('font-style: italic');
    } else if (
      (name === 'text-decoration' || name === 'text-decoration-line') &&
      v.includes('underline')
    ) {
      kept.push('text-decoration: underline');
    } else if (name === 'text-align' && ['center', 'right', 'justify'].includes(v)) {
      kept.push(`text-align: ${v}`);
    } else if (name === 'color' && isNearWhite(v)) {
      kept.push(`color: ${READABLE_TEXT}`);
    }
  }
  return [...new Set(kept)].map((declaration) => `${declaration};`).join(' ');
}

/**
 * Rich text from the clipboard or a drop, as the editor inserts it: the prose allow-list first,
 * then no classes or tag data (they belong to the page it came from) and only the styles that
 * carry meaning in prose.
 */
export function filterPastedHtml(html: string): string {
  // Styles are rewritten on an inert copy (a parsed document that runs and loads nothing); the
  // result still goes through the allow-list.
  const inert = new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html');
  for (const element of Array.from(inert.body.querySelectorAll('*'))) {
    for (const attribute of Array.from(element.attributes)) {
      const name = attribute.name.toLowerCase();
      if (name === 'class' || name.startsWith('data-')) element.removeAttribute(attribute.name);
    }
    const style = element.getAttribute('style');
    if (style !== null) {
      const kept = pastedStyle(style);
      if (kept) element.setAttribute('style', kept);
      else element.removeAttribute('style');
    }
  }
  return sanitizeProse(inert.body.innerHTML);
}
