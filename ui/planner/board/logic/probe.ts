// Probe search: every board's scenes and every character entry, matched as text, with snippets.
import type { CharacterNoteEntry, MotivationEntry, PlannerBoard, StoryQuestion } from '../../model';
import { cardLabels, trackTitles } from './labels';

/** The scene fields searched, in the order they are tried. */
export type ProbeField =
  | 'title'
  | 'characters'
  | 'location'
  | 'notes'
  | 'beat'
  | 'pov'
  | 'type'
  | 'stack'
  | 'goal'
  | 'motivation'
  | 'question';

export interface ProbeSceneResult {
  boardId: string;
  boardName: string;
  boardIndex: number;
  slot: number;
  /** The card's label as shown in Stack Mode, and its track's title. */
  label: string;
  trackTitle: string | null;
  title: string;
  fields: ProbeField[];
  snippet: string;
}

export type CharacterEntryKind = 'motivation' | 'fact' | 'backstory';

export interface ProbeCharacterResult {
  name: string;
  kind: CharacterEntryKind;
  entryId: string;
  snippet: string;
}

export interface ProbeResults {
  scenes: ProbeSceneResult[];
  characters: ProbeCharacterResult[];
  /** "3 scenes · 1 character entry", "No results for "…"", or null for an empty query. */
  summary: string | null;
}

export interface ProbeInput {
  boards: readonly PlannerBoard[];
  storyQuestions: readonly StoryQuestion[];
  charProfiles: Readonly<Record<string, readonly MotivationEntry[]>>;
  charFacts: Readonly<Record<string, readonly CharacterNoteEntry[]>>;
  charBackstory: Readonly<Record<string, readonly CharacterNoteEntry[]>>;
}

export const PROBE_PLACEHOLDER =
  'Probe by title, notes, characters, location, goals, motivations, story questions…';
export const PROBE_EMPTY_TITLE = 'Type to search across all your scenes';
export const PROBE_EMPTY_HINT =
  'Searches title, characters, location, notes, motivations, facts, backstory, and more';
export const PROBE_FOOTER = '↑↓ navigate · Enter to open';
/** A chosen scene scrolls into view after this long: longer when the board has to switch. */
export const PROBE_OPEN_DELAY_OTHER_BOARD_MS = 320;
export const PROBE_OPEN_DELAY_SAME_BOARD_MS = 80;

const SNIPPET_BEFORE = 20;
const SNIPPET_AFTER = 40;
const SNIPPET_HEAD = 60;
const CHARACTER_SNIPPET_MAX = 180;

const ENTITIES: Record<string, string> = {
  amp: '&',
  lt: '<',
  gt: '>',
  quot: '"',
  '#39': "'",
  nbsp: ' ',
};

/** The text of a prose value, which may be an HTML fragment: tags become spaces. */
export function plainText(value: unknown): string {
  if (typeof value !== 'string') return '';
  if (!value.includes('<') && !value.includes('&')) return value;
  return value
    .replace(/<[^>]*>/g, ' ')
    .replace(/&(amp|lt|gt|quot|#39|nbsp);/g, (_, name: string) => ENTITIES[name])
    .replace(/\s+/g, ' ')
    .trim();
}

function texts(values: readonly unknown[]): string {
  return values
    .flatMap((value) => (Array.isArray(value) ? value : [value]))
    .map(plainText)
    .filter((text) => text !== '')
    .join(' ');
}

function at<T>(values: readonly T[] | null | undefined, index: number): T | null {
  return values?.[index] ?? null;
}

function onBoard(question: StoryQuestion, boardId: string): boolean {
  const ids = question.plannerIds;
  return !Array.isArray(ids) || ids.length === 0 || ids.includes(boardId);
}

/** The searchable text of each field of one slot, in search order. */
function sceneFields(
  board: PlannerBoard,
  slot: number,
  questions: readonly StoryQuestion[],
): [ProbeField, string][] {
  const beats = board.slotStacks?.[slot];
  const stackParts: unknown[] = [];
  if (Array.isArray(beats)) {
    for (let beat = 0; beat < beats.length; beat += 1) {
      stackParts.push(at(board.stackTitles?.[slot], beat));
      stackParts.push(at(board.stackNotes?.[slot], beat));
      stackParts.push(at(board.stackChars?.[slot], beat));
    }
  }
  const purpose = at(board.scenePurposes, slot);
  const motivations = at(board.slotCharMotivations, slot);
  const motivationParts: unknown[] = [];
  if (motivations) {
    for (const [name, entries] of Object.entries(motivations)) {
      motivationParts.push(name);
      if (Array.isArray(entries)) for (const entry of entries) motivationParts.push(entry?.text);
    }
  }
  const questionTexts = questions
    .filter(
      (question) =>
        onBoard(question, board.id) &&
        (question.raisedAt === slot ||
          question.answeredAt === slot ||
          question.stages?.includes(slot)),
    )
    .map((question) => question.text);
  return [
    ['title', texts([at(board.titles, slot)])],
    ['characters', texts([at(board.sceneChars, slot)])],
    ['location', texts([at(board.slotLocations, slot)])],
    ['notes', texts([at(board.notes, slot)])],
    ['beat', texts([at(board.beatDescs, slot)])],
    ['pov', texts([at(board.slotPovChars, slot)])],
    ['type', texts([at(board.sceneColors, slot)])],
    ['stack', texts(stackParts)],
    ['goal', texts(purpose ? [purpose.goal, purpose.conflict, purpose.outcome] : [])],
    ['motivation', texts(motivationParts)],
    ['question', texts(questionTexts)],
  ];
}

/** About 20 characters before the match to 40 after it, with "…" where the text was cut. */
export function sceneSnippet(text: string, query: string): string {
  const index = text.toLowerCase().indexOf(query.toLowerCase());
  if (index < 0) return text.length > SNIPPET_HEAD ? `${text.slice(0, SNIPPET_HEAD)}…` : text;
  const start = Math.max(0, index - SNIPPET_BEFORE);
  const end = Math.min(text.length, index + query.length + SNIPPET_AFTER);
  return `${start > 0 ? '…' : ''}${text.slice(start, end)}${end < text.length ? '…' : ''}`;
}

/** At most 180 characters of an entry, showing the match, with "…" where the text was cut. */
export function characterSnippet(text: string, query: string): string {
  if (text.length <= CHARACTER_SNIPPET_MAX) return text;
  const index = Math.max(0, text.toLowerCase().indexOf(query.toLowerCase()));
  const room = (start: number): number => CHARACTER_SNIPPET_MAX - (start > 0 ? 1 : 0);
  let start = Math.max(0, index - SNIPPET_HEAD);
  let end = Math.min(text.length, start + room(start));
  if (end === text.length) {
    start = text.length - room(1);
  } else {
    end -= 1;
  }
  return `${start > 0 ? '…' : ''}${text.slice(start, end)}${end < text.length ? '…' : ''}`;
}

const KIND_ORDER: readonly CharacterEntryKind[] = ['motivation', 'fact', 'backstory'];

function plural(count: number, one: string, many: string): string {
  return `${count}${count === 1 ? one : many}`;
}

/** The result count line; null when there is nothing to count yet. */
export function probeSummary(query: string, scenes: number, characters: number): string | null {
  if (query === '') return null;
  if (scenes === 0 && characters === 0) return `No results for "${query}"`;
  const parts: string[] = [];
  if (scenes > 0) parts.push(plural(scenes, ' scene', ' scenes'));
  if (characters > 0) parts.push(plural(characters, ' character entry', ' character entries'));
  return parts.join(' · ');
}

interface PreparedField {
  field: ProbeField;
  text: string;
  lower: string;
}

interface PreparedScene {
  boardId: string;
  boardName: string;
  boardIndex: number;
  slot: number;
  label: string;
  trackTitle: string | null;
  title: string;
  fields: PreparedField[];
}

interface PreparedEntry {
  name: string;
  kind: CharacterEntryKind;
  entryId: string;
  text: string;
  lower: string;
}

interface PreparedProbe {
  scenes: PreparedScene[];
  entries: PreparedEntry[];
}

/**
 * Every searchable text of a project as plain lower-case text, kept per input: the dialog keeps
 * one input while it is open, so each keystroke only compares strings.
 */
const prepared = new WeakMap<ProbeInput, PreparedProbe>();

function prepare(input: ProbeInput): PreparedProbe {
  const scenes: PreparedScene[] = [];
  input.boards.forEach((board, boardIndex) => {
    const labels = cardLabels(board);
    const tracks = trackTitles(board);
    for (let slot = 0; slot < board.slotIds.length; slot += 1) {
      const fields = sceneFields(board, slot, input.storyQuestions)
        .filter(([, text]) => text !== '')
        .map(([field, text]) => ({ field, text, lower: text.toLowerCase() }));
      if (fields.length === 0) continue;
      const title = plainText(at(board.titles, slot));
      scenes.push({
        boardId: board.id,
        boardName: board.name,
        boardIndex,
        slot,
        label: labels[slot],
        trackTitle: tracks[slot],
        title: title === '' ? '(untitled)' : title,
        fields,
      });
    }
  });
  const entries: PreparedEntry[] = [];
  const collect = (
    kind: CharacterEntryKind,
    map: Readonly<Record<string, readonly { id: string; text: string }[]>>,
  ): void => {
    for (const [name, list] of Object.entries(map)) {
      if (!Array.isArray(list)) continue;
      for (const entry of list) {
        const text = plainText(entry?.text);
        if (text !== '')
          entries.push({ name, kind, entryId: entry.id, text, lower: text.toLowerCase() });
      }
    }
  };
  collect('motivation', input.charProfiles);
  collect('fact', input.charFacts);
  collect('backstory', input.charBackstory);
  return { scenes, entries };
}

/** Search every board and every character entry for `rawQuery`, ignoring case. */
export function probeSearch(input: ProbeInput, rawQuery: string): ProbeResults {
  const query = rawQuery.trim();
  if (query === '') return { scenes: [], characters: [], summary: null };
  const needle = query.toLowerCase();
  let project = prepared.get(input);
  if (!project) {
    project = prepare(input);
    prepared.set(input, project);
  }

  const scenes: ProbeSceneResult[] = [];
  for (const scene of project.scenes) {
    const matched = scene.fields.filter((field) => field.lower.includes(needle));
    if (matched.length === 0) continue;
    scenes.push({
      boardId: scene.boardId,
      boardName: scene.boardName,
      boardIndex: scene.boardIndex,
      slot: scene.slot,
      label: scene.label,
      trackTitle: scene.trackTitle,
      title: scene.title,
      fields: matched.map((field) => field.field),
      snippet: sceneSnippet(matched[0].text, query),
    });
  }
  scenes.sort(
    (a, b) =>
      a.boardIndex - b.boardIndex ||
      Number(b.fields[0] === 'title') - Number(a.fields[0] === 'title') ||
      a.slot - b.slot,
  );

  const characters: ProbeCharacterResult[] = project.entries
    .filter((entry) => entry.lower.includes(needle))
    .map((entry) => ({
      name: entry.name,
      kind: entry.kind,
      entryId: entry.entryId,
      snippet: characterSnippet(entry.text, query),
    }));
  characters.sort(
    (a, b) =>
      a.name.localeCompare(b.name) || KIND_ORDER.indexOf(a.kind) - KIND_ORDER.indexOf(b.kind),
  );

  return { scenes, characters, summary: probeSummary(query, scenes.length, characters.length) };
}
