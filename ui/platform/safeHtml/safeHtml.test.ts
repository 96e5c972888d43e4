// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { filterPastedHtml, isNearWhite, pastedStyle, sanitizeProse } from '.';

const ALLOWED_ELEMENTS = new Set([
  'P', 'BR', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'STRONG', 'B', 'EM', 'I', 'U', 'S', 'MARK',
  'SPAN', 'A', 'UL', 'OL', 'LI', 'BLOCKQUOTE', 'HR', 'DIV',
]); // prettier-ignore
const ALLOWED_ATTRIBUTES = new Set([
  'class', 'style', 'href', 'data-bm-type', 'data-bm-id', 'data-bm-label', 'data-bm-color',
  'data-bm-iid',
]); // prettier-ignore
const ALLOWED_CLASSES =
  /^(s-(slug|action|char|dial|paren|trans)|beat-marker|bm-(sq|motivation|plant|fact|backstory|knowledge))$/;
const ALLOWED_STYLE = /^(text-align|font-weight|font-style|text-decoration|color)$/;

/** Every element, attribute, class, style and link of `html` is one the editor itself writes. */
function expectOnlyAllowListed(html: string): void {
  const holder = new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html').body;
  for (const element of Array.from(holder.querySelectorAll('*'))) {
    expect(ALLOWED_ELEMENTS.has(element.tagName), element.tagName).toBe(true);
    for (const attribute of Array.from(element.attributes)) {
      expect(ALLOWED_ATTRIBUTES.has(attribute.name), attribute.name).toBe(true);
      if (attribute.name === 'class') {
        for (const token of attribute.value.split(/\s+/)) expect(token).toMatch(ALLOWED_CLASSES);
      }
      if (attribute.name === 'href') expect(attribute.value).toMatch(/^(https?:\/\/|mailto:)/i);
      expect(attribute.value).not.toMatch(/javascript|vbscript|data:|expression|url\(/i);
      if (attribute.name === 'data-bm-color') expect(attribute.value).toMatch(/^#[0-9a-f]{6}$/i);
    }
    const style = (element as HTMLElement).style;
    for (let i = 0; i < style.length; i++) expect(style[i]).toMatch(ALLOWED_STYLE);
  }
}

// OWASP filter-evasion and html5sec vectors, plus the ones a prose fragment is likely to meet.
const HOSTILE: Array<[string, string]> = [
  ['script element', '<p>a</p><script>alert(1)</script>'],
  ['script split by a comment', '<scr<!-- -->ipt>alert(1)</script>'],
  ['image handler', '<img src=x onerror=alert(1)>'],
  ['handler on an allowed element', '<p onclick="alert(1)" onmouseover=alert(1)>text</p>'],
  ['handler with a slash separator', '<span/onmouseover=alert(1)>x</span>'],
  ['svg onload', '<svg onload=alert(1)><p>x</p></svg>'],
  ['svg script', '<svg><script>alert(1)</script></svg>'],
  ['math mutation', '<math><mtext><table><mglyph><style><img src=x onerror=alert(1)>'],
  ['noscript mutation', '<noscript><p title="</noscript><img src=x onerror=alert(1)>">'],
  ['template mutation', '<template><script>alert(1)</script></template>'],
  ['javascript link', '<a href="javascript:alert(1)">x</a>'],
  ['javascript with a tab', '<a href="java\tscript:alert(1)">x</a>'],
  ['javascript with a tab entity', '<a href="java&#9;script:alert(1)">x</a>'],
  ['javascript with a newline entity', '<a href="java&#x0A;script:alert(1)">x</a>'],
  ['javascript with a control character', '<a href="\u0001javascript:alert(1)">x</a>'],
  [
    'javascript in entities',
    '<a href="&#106;&#97;&#118;&#97;&#115;&#99;&#114;&#105;&#112;&#116;&#58;alert(1)">x</a>',
  ],
  ['javascript upper case with spaces', '<a href="  JaVaScRiPt:alert(1)">x</a>'],
  ['vbscript link', '<a href="vbscript:msgbox(1)">x</a>'],
  ['data link', '<a href="data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==">x</a>'],
  ['data image', '<img src="data:image/svg+xml,<svg onload=alert(1)>">'],
  ['iframe srcdoc', '<iframe srcdoc="<script>alert(1)</script>"></iframe>'],
  ['object data', '<object data="javascript:alert(1)"></object>'],
  ['embed', '<embed src="javascript:alert(1)">'],
  ['form action', '<form action="javascript:alert(1)"><button>go</button></form>'],
  ['meta refresh', '<meta http-equiv="refresh" content="0;url=javascript:alert(1)">'],
  ['base href', '<base href="javascript:alert(1)//"><a href="x">x</a>'],
  ['link stylesheet', '<link rel=stylesheet href="javascript:alert(1)">'],
  ['style element', '<style>@import "javascript:alert(1)"; body{display:none}</style><p>x</p>'],
  [
    'overlay style',
    '<div style="position:fixed;inset:0;z-index:99999;background:url(x)">cover</div>',
  ],
  ['expression style', '<span style="color: expression(alert(1))">x</span>'],
  ['escaped style', '<span style="c\\olor: red; background: u\\rl(javascript:alert(1))">x</span>'],
  ['commented style', '<span style="color:/**/red;position:/**/fixed">x</span>'],
  ['style with a control character', '<span style="position\u0001:fixed">x</span>'],
  ['id clobbering', '<p id="root">x</p><a id="host" name="bridge">y</a>'],
  ['name clobbering of forms', '<img name="getElementById"><form name="cookie"></form>'],
  ['target', '<a href="https://example.com" target="_blank">x</a>'],
  ['foreign data attributes', '<span data-action="delete" data-bm-extra="1">x</span>'],
  [
    'bad tag colour',
    '<span class="beat-marker bm-sq" data-bm-color="red;background:url(x)">x</span>',
  ],
  ['bad tag type', '<span class="beat-marker bm-evil" data-bm-type="evil">x</span>'],
  ['foreign classes', '<p class="sm-root splash s-slug">x</p>'],
  ['unclosed attribute', '<p title="<img src=x onerror=alert(1)>">x</p>'],
  ['xmp mutation', '<xmp><p title="</xmp><img src=x onerror=alert(1)>">'],
  [
    'namespace confusion',
    '<form><math><mtext></form><form><mglyph><style></math><img src onerror=alert(1)>',
  ],
  ['nested anchors', '<a href="https://a.example"><a href="javascript:alert(1)">x</a></a>'],
  ['video poster', '<video poster=javascript:alert(1)//></video>'],
  ['body onload', '<body onload=alert(1)><p>x</p>'],
  ['details ontoggle', '<details open ontoggle=alert(1)>x</details>'],
];

describe('sanitizeProse', () => {
  it.each(HOSTILE)('%s yields only allow-listed output', (_name, input) => {
    const output = sanitizeProse(input);
    expectOnlyAllowListed(output);
    // Sanitising is settled: what comes out comes out unchanged again (no mutation on re-parse).
    expect(sanitizeProse(output)).toBe(output);
  });

  it.each([
    ['paragraphs and breaks', '<p>One</p><br><p>Two &amp; three</p>'],
    ['headings', '<h1>Chapter One</h1><h2>Part</h2><h3>Aside</h3>'],
    ['inline formatting', '<p><strong>b</strong><b>b</b><em>i</em><i>i</i><u>u</u><s>s</s></p>'],
    ['alignment', '<p style="text-align: center;">Centred</p><p style="text-align: right;">R</p>'],
    ['lists', '<ul><li>one</li></ul><ol><li>two</li></ol>'],
    ['quote and rule', '<blockquote>Said.</blockquote><hr><div>block</div>'],
    ['script classes', '<p class="s-slug">INT. KITCHEN</p><p class="s-dial">Hello.</p>'],
    [
      'a story tag',
      '<p>The <span class="beat-marker bm-plant" data-bm-type="plant" data-bm-id="pp-1" data-bm-label="Key" data-bm-color="#14b8a6" data-bm-iid="bm-1700000000000-a1b2">brass key</span> lay there.</p>',
    ],
    [
      'a web link',
      '<p><a href="https://example.com/page">site</a> <a href="mailto:a@b.c">m</a></p>',
    ],
    ['a pasted colour', '<p><span style="color: #1e293b;">dark</span></p>'],
  ])("the editor's own %s passes unchanged", (_name, html) => {
    expect(sanitizeProse(html)).toBe(html);
  });

  it('keeps the text of elements it unwraps and drops the content of scripts and styles', () => {
    expect(sanitizeProse('<section><article>kept <font>text</font></article></section>')).toBe(
      'kept text',
    );
    expect(sanitizeProse('<p>a<script>b()</script><style>c{}</style>d</p>')).toBe('<p>ad</p>');
  });

  it('keeps only the allowed declarations of a style', () => {
    expect(
      sanitizeProse(
        '<p style="position: fixed; font-weight: bold; color: #ff0000; top: 0; text-decoration: underline">x</p>',
      ),
    ).toBe('<p style="font-weight: bold; color: #ff0000; text-decoration: underline;">x</p>');
  });
});

describe('pasted rich text', () => {
  it.each([
    ['bold by name', 'font-weight: bold', 'font-weight: bold;'],
    ['bold by number', 'font-weight: 700', 'font-weight: bold;'],
    ['semi-bold counts', 'font-weight:600', 'font-weight: bold;'],
    ['light weight goes', 'font-weight: 400', ''],
    ['italic', 'font-style: italic', 'font-style: italic;'],
    [
      'underline among others',
      'text-decoration: underline line-through',
      'text-decoration: underline;',
    ],
    ['centre', 'text-align: center', 'text-align: center;'],
    ['justify', 'text-align:justify', 'text-align: justify;'],
    ['left alignment goes', 'text-align: left', ''],
    ['white rgb', 'color: rgb(255, 255, 255)', 'color: #1e293b;'],
    ['near-white hex', 'color: #eeeeee', 'color: #1e293b;'],
    ['near-white short hex', 'color: #fef', 'color: #1e293b;'],
    ['red goes', 'color: #ff0000', ''],
    ['a channel at 200 is not near white', 'color: rgb(200, 255, 255)', ''],
    ['fonts and sizes go', 'font-family: Comic Sans; font-size: 40px; background: yellow', ''],
  ])('%s', (_name, style, kept) => {
    expect(pastedStyle(style)).toBe(kept);
  });

  it.each([
    ['rgb(201,201,201)', true],
    ['#c8c8c8', false],
    ['rgba(250, 250, 250, 0.5)', true],
    ['white', false],
  ])('%s near white: %s', (colour, near) => {
    expect(isNearWhite(colour)).toBe(near);
  });

  it('drops classes and tag data, rewrites styles and still applies the allow-list', () => {
    const pasted =
      '<meta charset="utf-8"><p class="MsoNormal" style="color:#fff;font-family:Calibri">White</p>' +
      '<p><span class="beat-marker bm-sq" data-bm-id="sq-1" style="color:red">tag</span>' +
      '<img src=x onerror="alert(1)"><a href="javascript:alert(1)">link</a></p>';
    const output = filterPastedHtml(pasted);
    expectOnlyAllowListed(output);
    expect(output).toBe('<p style="color: #1e293b;">White</p><p><span>tag</span><a>link</a></p>');
  });
});
