// A Time Craft card keeps four fields in its prose entry, joined by the unit separator: its
// sub-type, the date from, the date to and its notes. Only the notes are prose; the other
// fields must come back untouched whatever edits the notes.

export const TIME_CRAFT_CARD_ID = -8;
export const NOTE_LIST_CARD_ID = -9;

const SEPARATOR = '\u001f';

/** The four fields of a Time Craft entry; text without separators is taken as its notes. */
export function timeCraftFields(stored: unknown): [string, string, string, string] {
  const text = typeof stored === 'string' ? stored : '';
  if (!text.includes(SEPARATOR)) return ['', '', '', text];
  const parts = text.split(SEPARATOR);
  return [parts[0] ?? '', parts[1] ?? '', parts[2] ?? '', parts.slice(3).join(SEPARATOR)];
}

/** The entry with its notes replaced and its other fields as they were. */
export function withTimeCraftNotes(stored: unknown, notes: string): string {
  const [kind, from, to] = timeCraftFields(stored);
  return [kind, from, to, notes].join(SEPARATOR);
}
