// Prose values are either plain text or an HTML fragment. One rule decides which, so the cards,
// the writer, Document Mode and the exports never disagree about the same stored value.

/**
 * True when a stored prose value is an HTML fragment: after trimming it begins with "<", or it
 * holds a closing tag or a line break anywhere (text pasted after a heading still counts).
 */
export function isHtmlProse(text: string): boolean {
  const trimmed = text.trim();
  return trimmed.startsWith('<') || trimmed.includes('</') || /<br/i.test(trimmed);
}

/** `&`, `<` and `>` as entities, so plain text can stand inside an HTML fragment. */
export function escapeProseText(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

/**
 * Plain prose as the editor's markup: every line a paragraph, an empty line a line break.
 * Empty text stays empty, so an untouched beat is not stored as markup.
 */
export function plainProseToHtml(text: string): string {
  if (text.trim() === '') return '';
  return text
    .replace(/\r\n?/g, '\n')
    .split('\n')
    .map((line) => (line.trim() === '' ? '<br>' : `<p>${escapeProseText(line)}</p>`))
    .join('');
}
