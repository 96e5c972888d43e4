// How the planner hands a beat to the writer and takes its edits back: the request read from
// the shown board, and the callbacks that write each field through the workspace (so working
// storage and the prose journal keep them like any other edit).
import type {
  BeatArrayField,
  CardMode,
  CharacterNoteEntry,
  KnowledgeItem,
  MotivationEntry,
  PlannerBoard,
  PlantPayoff,
  SlotArrayField,
  StoryQuestion,
  WritingStyle,
} from '../model';
import { withEntry } from './logic/storyTags';
import {
  CHAPTER_HEADER_ID,
  NOTE_LIST_CARD_ID,
  TIME_CRAFT_CARD_ID,
  beatCount,
  builtInCardName,
  timeCraftFields,
  withTimeCraftNotes,
} from '../model';
import type { Workspace } from '../workspace';
import { plannerCards } from '../workspace';

/** A beat: stack -1 is the slot's scene card, 0… its beat cards. */
export interface BeatAddress {
  slotIdx: number;
  stackIdx: number;
}

/** What the planner hands the writer to open one beat. */
export interface BeatWriterRequest extends BeatAddress {
  /** The board the beat is on; edits are written only while it is shown. */
  boardId: string;
  note: string;
  onNoteChange(html: string | null): void;
  title: string;
  techName: string;
  /** Absent for beat cards: the board keeps no synopsis for them. */
  synopsis?: string;
  onSynopsisChange?(text: string | null): void;
  cardMode: CardMode;
  onCardModeChange(mode: CardMode): void;
  wordCountTarget: number | null;
  onWordCountTargetChange?(target: number | null): void;
  chars: string[];
  onCharsChange(chars: string[]): void;
  allChars: string[];
  charColors: Record<string, string>;
  actLabel: string | null;
  chapterTag: string | null;
  location: string | null;
  writingStyle: WritingStyle | null;
  /** The beats either side in the board's reading order, when there are some. */
  previous: (BeatAddress & { title: string }) | null;
  next: (BeatAddress & { title: string }) | null;
}

type Loose = Record<string, unknown>;

function slotEntry(board: PlannerBoard, field: SlotArrayField, slot: number): unknown {
  const values = (board as unknown as Loose)[field];
  return Array.isArray(values) ? (values[slot] ?? null) : null;
}

function beatEntry(
  board: PlannerBoard,
  field: BeatArrayField,
  slot: number,
  beat: number,
): unknown {
  const stacks = (board as unknown as Loose)[field];
  const own: unknown = Array.isArray(stacks) ? stacks[slot] : null;
  return Array.isArray(own) ? (own[beat] ?? null) : null;
}

/** The board with one slot's entry of a per-slot array replaced. */
function withSlotEntry(
  board: PlannerBoard,
  field: SlotArrayField,
  slot: number,
  value: unknown,
): PlannerBoard {
  if (slot < 0 || slot >= board.slotIds.length) return board;
  const stored = (board as unknown as Loose)[field];
  const array: unknown[] = Array.isArray(stored) ? stored.slice() : [];
  const fill = field === 'slotModes' ? 'writing' : null;
  while (array.length < board.slotIds.length) array.push(fill);
  if (array[slot] === value) return board;
  array[slot] = value;
  return { ...board, [field]: array } as PlannerBoard;
}

/** The board with one beat's entry of a per-beat array replaced. */
function withBeatEntry(
  board: PlannerBoard,
  field: BeatArrayField,
  slot: number,
  beat: number,
  value: unknown,
): PlannerBoard {
  const count = beatCount(board, slot);
  if (beat < 0 || beat >= count) return board;
  const stored = (board as unknown as Loose)[field];
  const stacks: unknown[] = Array.isArray(stored) ? stored.slice() : [];
  while (stacks.length < board.slotIds.length) stacks.push(null);
  const own = stacks[slot];
  const entries: unknown[] = Array.isArray(own) ? own.slice(0, count) : [];
  while (entries.length < count) entries.push(null);
  if (entries[beat] === value) return board;
  entries[beat] = value;
  stacks[slot] = entries.every((entry) => entry === null) ? null : entries;
  return { ...board, [field]: stacks } as PlannerBoard;
}

function cardIdAt(board: PlannerBoard, at: BeatAddress): number | null {
  return at.stackIdx < 0
    ? (board.slotIds[at.slotIdx] ?? null)
    : (board.slotStacks?.[at.slotIdx]?.[at.stackIdx] ?? null);
}

function cardNameOf(id: number | null): string {
  if (id === null) return '';
  return plannerCards().get(id)?.name ?? builtInCardName(id) ?? '';
}

function text(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

/** The title the writer and its neighbours' buttons show for a beat. */
export function beatTitle(board: PlannerBoard, at: BeatAddress): string {
  const own =
    at.stackIdx < 0
      ? text(slotEntry(board, 'titles', at.slotIdx))
      : text(beatEntry(board, 'stackTitles', at.slotIdx, at.stackIdx));
  if (own.trim()) return own;
  const name = cardNameOf(cardIdAt(board, at));
  if (name) return name;
  return at.stackIdx < 0 ? `Scene ${at.slotIdx + 1}` : `Stack ${at.stackIdx + 1}`;
}

/** Whether the writer can open this beat: a card is there and its prose is prose. */
export function writableBeat(board: PlannerBoard, at: BeatAddress): boolean {
  const id = cardIdAt(board, at);
  return id !== null && id !== CHAPTER_HEADER_ID && id !== NOTE_LIST_CARD_ID;
}

/**
 * The board's beats in reading order: per slot, its scene card then its beat cards. Chapter
 * headers, empty slots and Note/List cards (whose prose is a structured list, not text) are
 * passed over.
 */
export function beatOrder(board: PlannerBoard): BeatAddress[] {
  const order: BeatAddress[] = [];
  board.slotIds.forEach((id, slot) => {
    if (id === null || id === CHAPTER_HEADER_ID) return;
    if (writableBeat(board, { slotIdx: slot, stackIdx: -1 })) {
      order.push({ slotIdx: slot, stackIdx: -1 });
    }
    for (let beat = 0; beat < beatCount(board, slot); beat++) {
      if (writableBeat(board, { slotIdx: slot, stackIdx: beat })) {
        order.push({ slotIdx: slot, stackIdx: beat });
      }
    }
  });
  return order;
}

function neighbour(board: PlannerBoard, at: BeatAddress, step: 1 | -1) {
  const order = beatOrder(board);
  const here = order.findIndex((b) => b.slotIdx === at.slotIdx && b.stackIdx === at.stackIdx);
  const other = here < 0 ? undefined : order[here + step];
  return other ? { ...other, title: beatTitle(board, other) } : null;
}

/** The beat's stored prose as the editor edits it (a Time Craft card's notes field only). */
export function storedProse(board: PlannerBoard, at: BeatAddress): string {
  const raw =
    at.stackIdx < 0
      ? slotEntry(board, 'notes', at.slotIdx)
      : beatEntry(board, 'stackNotes', at.slotIdx, at.stackIdx);
  return cardIdAt(board, at) === TIME_CRAFT_CARD_ID ? timeCraftFields(raw)[3] : text(raw);
}

function allCharacters(ws: Workspace, board: PlannerBoard): string[] {
  const { records } = ws.state;
  const names = new Set<string>([
    ...Object.keys(records.charProfiles ?? {}),
    ...(records.extraChars ?? []),
    ...Object.keys(records.charColors ?? {}),
  ]);
  for (const list of board.sceneChars ?? []) for (const name of list ?? []) names.add(name);
  for (const stack of board.stackChars ?? [])
    for (const list of stack ?? []) for (const name of list ?? []) names.add(name);
  return [...names].filter((name) => name.trim() !== '').sort((a, b) => a.localeCompare(b));
}

/** The request for the beat at `at` of the shown board; null when there is none to open. */
export function beatRequest(ws: Workspace, at: BeatAddress): BeatWriterRequest | null {
  const board = ws.state.board;
  if (!board || !writableBeat(board, at)) return null;
  const { slotIdx: slot, stackIdx: beat } = at;
  const scene = beat < 0;
  const boardId = board.id;
  /** Writes through the workspace while the beat's board is still the one shown. */
  const write = (change: (board: PlannerBoard) => PlannerBoard) => {
    if (ws.state.board?.id !== boardId) return;
    ws.editBoard((state) => {
      const next = change(state.board);
      return next === state.board ? state : { ...state, board: next };
    });
  };
  const set = (slotField: SlotArrayField, beatField: BeatArrayField, value: unknown) =>
    write((b) =>
      scene
        ? withSlotEntry(b, slotField, slot, value)
        : withBeatEntry(b, beatField, slot, beat, value),
    );
  const timeCraft = cardIdAt(board, at) === TIME_CRAFT_CARD_ID;
  const mode = scene
    ? slotEntry(board, 'slotModes', slot)
    : beatEntry(board, 'stackModes', slot, beat);
  const target = scene
    ? slotEntry(board, 'slotWordCounts', slot)
    : beatEntry(board, 'stackWordCounts', slot, beat);
  const chars = scene
    ? slotEntry(board, 'sceneChars', slot)
    : beatEntry(board, 'stackChars', slot, beat);
  const request: BeatWriterRequest = {
    boardId,
    slotIdx: slot,
    stackIdx: beat,
    note: storedProse(board, at),
    onNoteChange: (html) =>
      write((b) => {
        if (timeCraft) {
          const stored = scene
            ? slotEntry(b, 'notes', slot)
            : beatEntry(b, 'stackNotes', slot, beat);
          const value = withTimeCraftNotes(stored, html ?? '');
          return scene
            ? withSlotEntry(b, 'notes', slot, value)
            : withBeatEntry(b, 'stackNotes', slot, beat, value);
        }
        return scene
          ? withSlotEntry(b, 'notes', slot, html)
          : withBeatEntry(b, 'stackNotes', slot, beat, html);
      }),
    title: beatTitle(board, at),
    techName: cardNameOf(cardIdAt(board, at)),
    cardMode: mode === 'research' ? 'research' : 'writing',
    onCardModeChange: (value) => set('slotModes', 'stackModes', value),
    wordCountTarget: typeof target === 'number' && target > 0 ? target : null,
    onWordCountTargetChange: (value) => set('slotWordCounts', 'stackWordCounts', value),
    chars: Array.isArray(chars) ? chars.filter((c): c is string => typeof c === 'string') : [],
    onCharsChange: (value) => set('sceneChars', 'stackChars', value.length ? value : null),
    allChars: allCharacters(ws, board),
    charColors: ws.state.records.charColors ?? {},
    actLabel:
      text(
        scene
          ? slotEntry(board, 'slotActTags', slot)
          : beatEntry(board, 'stackActTags', slot, beat),
      ) || null,
    chapterTag:
      text(
        scene
          ? slotEntry(board, 'slotChapterTags', slot)
          : beatEntry(board, 'stackChapterTags', slot, beat),
      ) || null,
    location:
      text(
        scene
          ? slotEntry(board, 'slotLocations', slot)
          : beatEntry(board, 'stackLocations', slot, beat),
      ) || null,
    writingStyle: board.writingStyle ?? null,
    previous: neighbour(board, at, -1),
    next: neighbour(board, at, 1),
  };
  if (scene) {
    request.synopsis = text(slotEntry(board, 'slotSynopses', slot));
    request.onSynopsisChange = (value) =>
      write((b) => withSlotEntry(b, 'slotSynopses', slot, value));
  }
  return request;
}

/** What story tags read from and hand to the planner for one beat. */
export interface StoryLink {
  place: { slot: number; stack: number | null; boardId: string };
  questions(): StoryQuestion[];
  plants(): PlantPayoff[];
  /** Every character of the project, first one the default of the facts form. */
  characters(): string[];
  addQuestion(question: StoryQuestion): void;
  addPlant(plant: PlantPayoff): void;
  addKnowledge(item: KnowledgeItem): void;
  addMotivation(name: string, entry: MotivationEntry): void;
  addCharacterNote(
    kind: 'charFacts' | 'charBackstory',
    name: string,
    entry: CharacterNoteEntry,
  ): void;
}

export function storyLink(ws: Workspace, at: BeatAddress, boardId: string): StoryLink {
  const slot = at.slotIdx;
  const shown = () => ws.state.board?.id === boardId;
  return {
    place: { slot, stack: at.stackIdx < 0 ? null : at.stackIdx, boardId },
    questions: () =>
      Array.isArray(ws.state.records.storyQuestions) ? ws.state.records.storyQuestions : [],
    plants: () =>
      Array.isArray(ws.state.records.plantPayoffs) ? ws.state.records.plantPayoffs : [],
    characters: () => (ws.state.board ? allCharacters(ws, ws.state.board) : []),
    addQuestion: (question) => {
      if (shown()) ws.setRecord('storyQuestions', [...ws.state.records.storyQuestions, question]);
    },
    addPlant: (plant) => {
      if (shown()) ws.setRecord('plantPayoffs', [...ws.state.records.plantPayoffs, plant]);
    },
    addKnowledge: (item) => {
      if (shown()) ws.setRecord('knowledgeItems', [...ws.state.records.knowledgeItems, item]);
    },
    addCharacterNote: (kind, name, entry) => {
      if (shown()) ws.setRecord(kind, withEntry(ws.state.records[kind], name, entry));
    },
    addMotivation: (name, entry) => {
      if (!shown()) return;
      ws.editBoard((state) => {
        const current = slotEntry(state.board, 'slotCharMotivations', slot);
        const map = (current && typeof current === 'object' ? current : {}) as Record<
          string,
          MotivationEntry[]
        >;
        const board = withSlotEntry(
          state.board,
          'slotCharMotivations',
          slot,
          withEntry(map, name, entry),
        );
        return { ...state, board };
      });
    },
  };
}
