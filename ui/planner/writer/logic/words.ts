// The word count and reading time the writer shows under the text and in the focus bar.

/** Words of a text: the text trimmed and split at runs of white space. */
export function countWords(text: string): number {
  const trimmed = text.trim();
  return trimmed === '' ? 0 : trimmed.split(/\s+/).length;
}

/** "~N min read" at 200 words a minute, from 100 words on; null below. */
export function readingTime(words: number): string | null {
  if (words < 100) return null;
  return `~${Math.ceil(words / 200)} min read`;
}

/** "1 word", "2,480 words" in the local number format. */
export function wordLabel(words: number): string {
  return `${words.toLocaleString()} ${words === 1 ? 'word' : 'words'}`;
}
