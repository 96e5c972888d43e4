// Random boards and operation sequences: arrays stay aligned and references follow their cards.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { BEAT_ARRAY_FIELDS, SLOT_ARRAY_FIELDS } from './boardFields';
import type { BoardState } from './boardState';
import type { PlannerBoard } from './boardTypes';
import { insertBeat, moveBeat, removeBeat } from './beatOps';
import type { SlotReferenceRecords } from './projectTypes';
import { insertSlot, moveSlot, removeSlot, swapSlots } from './slotOps';

// Every slot and beat carries a unique label in its title; every other per-slot and per-beat
// value is derived from that label, so a value that strays from its card shows up at once.
let nextLabel = 0;
const freshLabel = (): number => (nextLabel += 1);

function labelSlot(board: PlannerBoard, slot: number, label: number): void {
  board.titles![slot] = `S${label}`;
  board.notes![slot] = `S${label}:prose`;
  board.slotSynopses![slot] = `S${label}:synopsis`;
  board.sceneChars![slot] = [`S${label}`];
  board.slotWordCounts![slot] = label;
}

function labelBeat(board: PlannerBoard, slot: number, beat: number, label: number): void {
  const set = (field: 'stackTitles' | 'stackNotes' | 'stackChars', value: unknown): void => {
    const stacks = board[field] as unknown[][];
    stacks[slot] ??= new Array(board.slotStacks![slot]!.length).fill(null);
    stacks[slot][beat] = value;
  };
  set('stackTitles', `B${label}`);
  set('stackNotes', `B${label}:text`);
  set('stackChars', [`B${label}`]);
}

interface BoardShape {
  slots: { filled: boolean; beats: number; track: string | null }[];
}

function buildBoard(shape: BoardShape): PlannerBoard {
  const n = shape.slots.length;
  const nulls = (): null[] => new Array(n).fill(null);
  const board: PlannerBoard = {
    id: 'shown',
    name: 'Board',
    slotIds: nulls(),
    titles: nulls(),
    notes: nulls(),
    slotSynopses: nulls(),
    sceneChars: nulls(),
    slotWordCounts: nulls(),
    slotModes: new Array(n).fill('writing'),
    chapterTitles: shape.slots.map((slot) => slot.track),
    slotStacks: nulls(),
    stackTitles: nulls(),
    stackNotes: nulls(),
    stackChars: nulls(),
  };
  shape.slots.forEach((slot, i) => {
    const label = freshLabel();
    if (slot.filled) board.slotIds[i] = 1000 + label;
    labelSlot(board, i, label);
    if (slot.beats > 0) {
      board.slotStacks![i] = [];
      for (let beat = 0; beat < slot.beats; beat += 1) {
        const beatLabel = freshLabel();
        board.slotStacks![i]!.push(5000 + beatLabel);
        labelBeat(board, i, beat, beatLabel);
      }
    }
  });
  return board;
}

/** Records pointing at random slots and beats of the board. */
function buildRecords(board: PlannerBoard, picks: number[]): SlotReferenceRecords {
  const n = board.slotIds.length;
  let p = 0;
  const pick = (): number => picks[p++ % picks.length];
  const slot = (): number | null => (n === 0 || pick() % 4 === 0 ? null : pick() % n);
  const slots = (): number[] => {
    const list = new Set<number>();
    const count = n === 0 ? 0 : pick() % 4;
    for (let i = 0; i < count; i += 1) list.add(pick() % n);
    return [...list];
  };
  /** A slot field and the beat index a card-placed record gives it, when the slot has beats. */
  const anchored = (): { at: number | null; stackIdx: number | null } => {
    const at = slot();
    const beats = at === null ? 0 : (board.slotStacks?.[at]?.length ?? 0);
    return { at, stackIdx: beats > 0 && pick() % 2 === 0 ? pick() % beats : null };
  };
  const base = (id: string) => ({ id, type: 'central', status: 'open', notes: '' });
  return {
    storyQuestions: [0, 1, 2].map((i) => {
      const raised = anchored();
      return {
        ...base(`sq-${i}`),
        text: '',
        raisedAt: raised.at,
        answeredAt: slot(),
        stages: slots(),
        stackIdx: raised.stackIdx,
      };
    }),
    plantPayoffs: [0, 1].map((i) => {
      // Some plants are placed by their payoff only, which then carries the beat index.
      const placed = anchored();
      const byPayoff = pick() % 3 === 0;
      return {
        ...base(`pp-${i}`),
        name: '',
        plantedAt: byPayoff ? null : placed.at,
        payoffAt: byPayoff ? placed.at : slot(),
        appearances: slots(),
        stackIdx: placed.stackIdx,
      };
    }),
    knowledgeItems: [0, 1].map((i) => {
      const raised = anchored();
      return {
        ...base(`kn-${i}`),
        name: '',
        raisedAt: raised.at,
        resolvedAt: slot(),
        stages: slots(),
        stackIdx: raised.stackIdx,
      };
    }),
    charProfiles: { Ann: [{ id: 'm1', type: 'what', text: '', sceneRefs: slots() }] },
    charFacts: { Ann: [{ id: 'f1', category: 'events', text: '', sceneRefs: slots() }] },
    charBackstory: { Bo: [{ id: 'b1', category: 'family', text: '' }] },
    locationProfiles: {
      Quay: {
        notes: '',
        photo: null,
        entries: [{ id: 'l1', field: 'rules', text: '', sceneRefs: slots() }],
      },
    },
  };
}

type Operation =
  | { kind: 'insertSlot'; at: number; preceding: boolean }
  | { kind: 'removeSlot'; at: number }
  | { kind: 'moveSlot'; from: number; to: number }
  | { kind: 'swapSlots'; a: number; b: number }
  | { kind: 'insertBeat'; slot: number; at: number }
  | { kind: 'removeBeat'; slot: number; at: number }
  | { kind: 'moveBeat'; slot: number; beat: number; toSlot: number; to: number };

const index = fc.nat(40);
const operation: fc.Arbitrary<Operation> = fc.oneof(
  fc.record({ kind: fc.constant('insertSlot' as const), at: index, preceding: fc.boolean() }),
  fc.record({ kind: fc.constant('removeSlot' as const), at: index }),
  fc.record({ kind: fc.constant('moveSlot' as const), from: index, to: index }),
  fc.record({ kind: fc.constant('swapSlots' as const), a: index, b: index }),
  fc.record({ kind: fc.constant('insertBeat' as const), slot: index, at: index }),
  fc.record({ kind: fc.constant('removeBeat' as const), slot: index, at: index }),
  fc.record({
    kind: fc.constant('moveBeat' as const),
    slot: index,
    beat: index,
    toSlot: index,
    to: index,
  }),
);

const boardShape: fc.Arbitrary<BoardShape> = fc.record({
  slots: fc.array(
    fc.record({
      filled: fc.boolean(),
      beats: fc.nat(3),
      track: fc.option(fc.constantFrom('Track 1', 'Track 2', 'Orphan Scenes'), { freq: 3 }),
    }),
    { maxLength: 8 },
  ),
});

const beatsAt = (board: PlannerBoard, slot: number): number =>
  board.slotStacks?.[slot]?.length ?? 0;

/** The slot an insert or remove applied to, once its index is folded into range. */
let touchedSlot = 0;

/** Apply one operation with its indices folded into range; new slots and beats get fresh labels. */
function apply(state: BoardState, op: Operation): BoardState {
  const n = state.board.slotIds.length;
  switch (op.kind) {
    case 'insertSlot': {
      touchedSlot = op.at % (n + 1);
      const joins = op.preceding ? 'preceding' : 'following';
      const next = insertSlot(state, touchedSlot, { joins, cardId: 1 });
      labelSlot(next.board, touchedSlot, freshLabel());
      return next;
    }
    case 'removeSlot':
      touchedSlot = n === 0 ? 0 : op.at % n;
      return n === 0 ? state : removeSlot(state, touchedSlot);
    case 'moveSlot':
      return n === 0 ? state : moveSlot(state, op.from % n, op.to % n);
    case 'swapSlots':
      return n === 0 ? state : swapSlots(state, op.a % n, op.b % n);
    case 'insertBeat': {
      if (n === 0) return state;
      const slot = op.slot % n;
      const at = op.at % (beatsAt(state.board, slot) + 1);
      const next = insertBeat(state, slot, at, 2);
      labelBeat(next.board, slot, at, freshLabel());
      return next;
    }
    case 'removeBeat': {
      const slot = n === 0 ? 0 : op.slot % n;
      const count = beatsAt(state.board, slot);
      return count === 0 ? state : removeBeat(state, slot, op.at % count);
    }
    case 'moveBeat': {
      const slot = n === 0 ? 0 : op.slot % n;
      const count = beatsAt(state.board, slot);
      if (count === 0) return state;
      const toSlot = op.toSlot % n;
      const room = toSlot === slot ? count : beatsAt(state.board, toSlot) + 1;
      return moveBeat(state, { slot, beat: op.beat % count }, { slot: toSlot, beat: op.to % room });
    }
  }
}

/** The label of the card a reference points at: a scene's, or a beat's when a beat index is given. */
function cardLabel(
  board: PlannerBoard,
  slot: number | null,
  beat: number | null = null,
): string | null {
  if (slot === null) return null;
  if (beat === null) return board.titles?.[slot] ?? null;
  return board.stackTitles?.[slot]?.[beat] ?? null;
}

/** Every stored reference, read as the label of the card it points at. */
function referencedCards(state: BoardState): Map<string, string | null | (string | null)[]> {
  const { board, records } = state;
  const refs = new Map<string, string | null | (string | null)[]>();
  const list = (key: string, slots: number[] | undefined): void => {
    refs.set(
      key,
      (slots ?? []).map((slot) => cardLabel(board, slot)),
    );
  };
  const tracker = (
    key: string,
    record: Record<string, unknown>,
    anchor: string,
    second: string,
    many: string,
  ): void => {
    const stackIdx = record.stackIdx as number | null;
    const anchorKey = stackIdx !== null && record[anchor] === null ? second : anchor;
    const otherKey = anchorKey === anchor ? second : anchor;
    refs.set(`${key}.${anchorKey}`, cardLabel(board, record[anchorKey] as number | null, stackIdx));
    refs.set(`${key}.${otherKey}`, cardLabel(board, record[otherKey] as number | null));
    list(`${key}.${many}`, record[many] as number[]);
  };
  records.storyQuestions.forEach((q) => tracker(q.id, q, 'raisedAt', 'answeredAt', 'stages'));
  records.plantPayoffs.forEach((p) => tracker(p.id, p, 'plantedAt', 'payoffAt', 'appearances'));
  records.knowledgeItems.forEach((k) => tracker(k.id, k, 'raisedAt', 'resolvedAt', 'stages'));
  list('charProfiles', records.charProfiles.Ann[0].sceneRefs);
  list('charFacts', records.charFacts.Ann[0].sceneRefs);
  list('location', records.locationProfiles.Quay.entries[0].sceneRefs);
  return refs;
}

function labelsOnBoard(board: PlannerBoard): Set<string> {
  const labels = new Set<string>();
  for (const title of board.titles ?? []) if (title) labels.add(title);
  for (const stack of board.stackTitles ?? [])
    for (const title of stack ?? []) if (title) labels.add(title);
  return labels;
}

/** Everything out of line: arrays not matching the slot or beat count, values away from their card. */
function misalignments(board: PlannerBoard): string[] {
  const problems: string[] = [];
  const n = board.slotIds.length;
  const slotArrays = board as unknown as Record<string, unknown[] | undefined>;
  for (const field of SLOT_ARRAY_FIELDS) {
    if (slotArrays[field] && slotArrays[field].length !== n) problems.push(`${field} length`);
  }
  const beatArrays = board as unknown as Record<string, (unknown[] | null)[] | undefined>;
  for (const field of BEAT_ARRAY_FIELDS) {
    const stacks = beatArrays[field];
    if (!stacks) continue;
    if (stacks.length !== n) problems.push(`${field} length`);
    stacks.forEach((stack, slot) => {
      if (stack !== null && stack.length !== beatsAt(board, slot))
        problems.push(`${field}[${slot}] length`);
    });
  }
  for (let slot = 0; slot < n; slot += 1) {
    const label = board.titles![slot]!;
    if (board.notes![slot] !== `${label}:prose`) problems.push(`notes[${slot}]`);
    if (board.sceneChars![slot]?.[0] !== label) problems.push(`sceneChars[${slot}]`);
    if (board.slotWordCounts![slot] !== Number(label.slice(1)))
      problems.push(`slotWordCounts[${slot}]`);
    const stack = board.slotStacks![slot];
    if (stack !== null && stack.length === 0) problems.push(`empty stack at ${slot} is not null`);
    stack?.forEach((cardId, beat) => {
      const beatLabel = board.stackTitles![slot]![beat]!;
      if (board.stackNotes![slot]![beat] !== `${beatLabel}:text`)
        problems.push(`stackNotes[${slot}][${beat}]`);
      if (cardId !== 2 && cardId !== 5000 + Number(beatLabel.slice(1)))
        problems.push(`slotStacks[${slot}][${beat}]`);
    });
  }
  return problems;
}

function titledPositions(board: PlannerBoard): (string | null)[] {
  return (board.chapterTitles ?? []).slice();
}

/**
 * Track titles belong to positions: moves, swaps and beat changes leave them alone; around an
 * inserted or removed slot, the tracks after it keep starting at the same cards, a slot inserted
 * at a track start joins the track named by its option, and the title of a removed track start
 * passes to the card that takes its place unless that card starts a track itself.
 */
function expectedTitles(titles: (string | null)[], op: Operation): (string | null)[] {
  const k = touchedSlot;
  if (op.kind === 'insertSlot') {
    if (k === titles.length || op.preceding)
      return [...titles.slice(0, k), null, ...titles.slice(k)];
    return [...titles.slice(0, k), titles[k], null, ...titles.slice(k + 1)];
  }
  if (op.kind === 'removeSlot' && titles.length > 0) {
    const next = titles[k + 1];
    const passed = titles[k] !== null && next === null ? titles[k] : next;
    return [
      ...titles.slice(0, k),
      ...(k + 1 < titles.length ? [passed] : []),
      ...titles.slice(k + 2),
    ];
  }
  return titles;
}

describe('board operations keep the board consistent', () => {
  it('arrays stay aligned, references follow their cards, titles stay with positions', () => {
    fc.assert(
      fc.property(
        boardShape,
        fc.array(fc.nat(1000), { minLength: 1, maxLength: 40 }),
        fc.array(operation, { maxLength: 8 }),
        (shape, picks, ops) => {
          const board = buildBoard(shape);
          let state: BoardState = { board, records: buildRecords(board, picks) };
          for (const op of ops) {
            const titlesBefore = titledPositions(state.board);
            const next = apply(state, op);
            expect(misalignments(next.board)).toEqual([]);

            // A reference keeps pointing at its card, or is dropped when that card is gone.
            const present = labelsOnBoard(next.board);
            const kept = (label: string | null) =>
              label !== null && present.has(label) ? label : null;
            const expected = [...referencedCards(state)].map(([key, was]) =>
              Array.isArray(was)
                ? [key, was.filter((label) => kept(label) !== null)]
                : [key, kept(was)],
            );
            expect(Object.fromEntries(referencedCards(next))).toEqual(Object.fromEntries(expected));
            expect(titledPositions(next.board)).toEqual(expectedTitles(titlesBefore, op));
            expect(next.board.stickyNotes).toBe(state.board.stickyNotes);
            state = next;
          }
        },
      ),
      { numRuns: 300 },
    );
  });
});
