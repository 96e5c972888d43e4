// Where the query sits in a result's snippet, so the row can mark every occurrence.

export interface SnippetPart {
  text: string;
  match: boolean;
}

/**
 * The text lower-cased, with the position in `text` each lower-cased code unit came from. Lower-
 * casing the whole string at once is what the search compares, so that is used whenever it keeps
 * the length; a few letters outside ASCII grow when lower-cased (İ → i̇), and then each letter is
 * lower-cased alone so positions can be traced back.
 */
function lowered(text: string): { lower: string; origin: (index: number) => number } {
  const whole = text.toLowerCase();
  if (whole.length === text.length) return { lower: whole, origin: (index) => index };
  let lower = '';
  const origins: number[] = [];
  let at = 0;
  for (const letter of text) {
    const small = letter.toLowerCase();
    lower += small;
    for (let k = 0; k < small.length; k += 1) origins.push(at);
    at += letter.length;
  }
  origins.push(text.length);
  return { lower, origin: (index) => origins[index] };
}

/** The snippet cut into plain and matching parts, ignoring case as the search does. */
export function snippetParts(snippet: string, rawQuery: string): SnippetPart[] {
  const query = rawQuery.trim().toLowerCase();
  if (query === '') return [{ text: snippet, match: false }];
  const { lower, origin } = lowered(snippet);
  const parts: SnippetPart[] = [];
  let from = 0;
  for (let at = lower.indexOf(query); at >= 0; at = lower.indexOf(query, at + query.length)) {
    const start = origin(at);
    const end = origin(at + query.length);
    if (start > from) parts.push({ text: snippet.slice(from, start), match: false });
    parts.push({ text: snippet.slice(start, end), match: true });
    from = end;
  }
  if (from < snippet.length) parts.push({ text: snippet.slice(from), match: false });
  return parts;
}
