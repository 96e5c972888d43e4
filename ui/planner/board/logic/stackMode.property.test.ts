// Random boards and random sequences of Stack Mode operations: the board's invariants always hold,
// and drops that move cards around never lose a card or detach a reference from its card.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import type { PlannerBoard, SlotReferenceRecords } from '../../model';
import { BEAT_ARRAY_FIELDS, SLOT_ARRAY_FIELDS, beatCount, trackGroups } from '../../model';
import { insertBeatCard, removeBeatCard, setBeatExcluded } from './beats';
import type { DragSource, DropTarget } from './drop';
import { resolveDrop } from './drop';
import { clickCardIn } from './placement';
import { clearSlot, deleteCell, duplicateStack, toggleStackExpanded } from './stackOps';
import type { StackModeState } from './state';
import { afterDrag, isSlotEmpty, laneKey } from './state';
import { addCellAtLaneEnd, addTrack, removeTrack } from './trackOps';
import { boardOf, fixedContext, question, stateOf, technique } from './testBoards';
import type { SlotPlan } from './testBoards';

const context = fixedContext();

interface LaneShape {
  title: string | null;
  slots: { filled: boolean; beats: number }[];
}

const laneShape = (title: fc.Arbitrary<string | null>) =>
  fc.record({
    title,
    slots: fc.array(fc.record({ filled: fc.boolean(), beats: fc.nat(3) }), {
      minLength: 1,
      maxLength: 4,
    }),
  });

const boardShape = fc.tuple(
  fc.option(laneShape(fc.constant(null)), { nil: undefined }),
  fc.array(laneShape(fc.constantFrom('Track 1', 'Track 2', 'Track 3', 'Orphan Scenes')), {
    minLength: 1,
    maxLength: 3,
  }),
);

/** Every scene card and beat has a unique title; each question names the card it was raised on. */
function buildState(
  [stretch, tracks]: [LaneShape | undefined, LaneShape[]],
  picks: number[],
): StackModeState {
  let label = 0;
  const plans: SlotPlan[] = [];
  for (const lane of stretch ? [stretch, ...tracks] : tracks) {
    lane.slots.forEach((slot, i) => {
      const plan: SlotPlan = { track: i === 0 && lane.title !== null ? lane.title : undefined };
      if (slot.filled) {
        label += 1;
        plan.id = 1000 + label;
        plan.title = `S${label}`;
        plan.beats = [];
        plan.beatTitles = [];
        for (let beat = 0; beat < slot.beats; beat += 1) {
          label += 1;
          plan.beats.push(5000 + label);
          plan.beatTitles.push(`B${label}`);
        }
      }
      plans.push(plan);
    });
  }
  const board = boardOf(plans);
  const cards: [number, number | null][] = [];
  plans.forEach((plan, slot) => {
    if (plan.id) cards.push([slot, null]);
    plan.beats?.forEach((_, beat) => cards.push([slot, beat]));
  });
  const storyQuestions = picks.slice(0, cards.length === 0 ? 0 : 4).map((pick, i) => {
    const [slot, beat] = cards[pick % cards.length];
    return question(`q${i}`, {
      text: labelAt(board, slot, beat) ?? '',
      raisedAt: slot,
      stackIdx: beat,
    });
  });
  const records: SlotReferenceRecords = { ...stateOf(board).records, storyQuestions };
  return afterDrag(stateOf(board, records), context);
}

function labelAt(board: PlannerBoard, slot: number, beat: number | null): string | null {
  if (beat === null) return board.titles?.[slot] ?? null;
  return board.stackTitles?.[slot]?.[beat] ?? null;
}

function allLabels(board: PlannerBoard): string[] {
  const labels: string[] = [];
  board.slotIds.forEach((_, slot) => {
    const title = board.titles?.[slot];
    if (title) labels.push(title);
    for (let beat = 0; beat < beatCount(board, slot); beat += 1) {
      const beatTitle = board.stackTitles?.[slot]?.[beat];
      if (beatTitle) labels.push(beatTitle);
    }
  });
  return labels.sort();
}

function checkInvariants(state: StackModeState): void {
  const { board, records, view } = state;
  const n = board.slotIds.length;
  const loose = board as unknown as Record<string, unknown>;
  for (const field of SLOT_ARRAY_FIELDS) {
    const values = loose[field];
    if (Array.isArray(values)) expect(values, field).toHaveLength(n);
  }
  for (const field of BEAT_ARRAY_FIELDS) {
    const stacks = loose[field];
    if (!Array.isArray(stacks)) continue;
    expect(stacks, field).toHaveLength(n);
    stacks.forEach((stack, slot) => {
      if (stack === null) return;
      expect(stack, `${field}[${slot}]`).toHaveLength(beatCount(board, slot));
    });
  }
  for (let slot = 0; slot < n; slot += 1) {
    const stack = board.slotStacks?.[slot];
    if (stack !== null && stack !== undefined) expect(stack.length).toBeGreaterThan(0);
  }
  // Every lane keeps an empty cell.
  for (const group of trackGroups(board)) {
    let empty = false;
    for (let slot = group.start; slot < group.end; slot += 1) empty ||= isSlotEmpty(board, slot);
    expect(empty, `lane ${group.title} at ${group.start}`).toBe(true);
  }
  for (const q of records.storyQuestions) {
    for (const slot of [q.raisedAt, q.answeredAt, ...q.stages]) {
      if (slot !== null) expect(slot).toBeLessThan(n);
    }
    if (q.stackIdx !== null && q.raisedAt !== null) {
      expect(q.stackIdx).toBeLessThan(beatCount(board, q.raisedAt));
    }
  }
  for (const refs of Object.values(board.chapterBeatOrder ?? {})) {
    for (const ref of refs) expect(ref.stackIdx).toBeLessThan(beatCount(board, ref.slotIdx));
  }
  const groups = trackGroups(board);
  if (view.activeTrack !== null) expect(view.activeTrack).toBeLessThan(groups.length);
  for (const slot of view.expandedStacks) expect(beatCount(board, slot)).toBeGreaterThan(0);
  const keys = groups.map(laneKey);
  for (const key of view.collapsedTracks) expect(keys).toContain(key);
}

/** A drag source and target picked from numbers, fitted to the board as it stands. */
function fitDrop(state: StackModeState, [kind, a, b, c, d]: number[]): [DragSource, DropTarget] {
  const n = state.board.slotIds.length;
  const slot = a % n;
  const withBeats = state.board.slotIds
    .map((_, s) => s)
    .filter((s) => beatCount(state.board, s) > 0);
  const sources: DragSource[] = [
    isSlotEmpty(state.board, slot) ? { kind: 'empty-slot', slot } : { kind: 'slot', slot },
    withBeats.length > 0
      ? {
          kind: 'stack',
          slot: withBeats[a % withBeats.length],
          beat: c % beatCount(state.board, withBeats[a % withBeats.length]),
        }
      : { kind: 'slot', slot },
    { kind: 'fav', card: technique(42) },
    { kind: 'note', text: 'Storm warning' },
  ];
  const t = b % n;
  const targets: DropTarget[] = [
    { kind: 'slot', slot: t },
    { kind: 'gap', before: b % (n + 1) },
    beatCount(state.board, t) > 0
      ? {
          kind: 'beat',
          slot: t,
          beat: d % beatCount(state.board, t),
          side: d % 2 === 0 ? 'before' : 'after',
        }
      : { kind: 'slot', slot: t },
  ];
  return [sources[kind % sources.length], targets[(c + d) % targets.length]];
}

type Step = (state: StackModeState, numbers: number[]) => StackModeState;

const STEPS: Step[] = [
  (s, k) => {
    const [source, target] = fitDrop(s, k);
    return resolveDrop(s, source, target, { context }).state;
  },
  (s, [a]) => duplicateStack(s, a % s.board.slotIds.length, context),
  (s, [a, b]) => insertBeatCard(s, a % s.board.slotIds.length, b % 4),
  (s, [a, b]) => removeBeatCard(s, a % s.board.slotIds.length, b % 3),
  (s, [a]) => clearSlot(s, a % s.board.slotIds.length, context),
  (s, [a]) => deleteCell(s, a % s.board.slotIds.length, context),
  (s) => addTrack(s, context),
  (s, [a]) =>
    addCellAtLaneEnd(s, a % trackGroups(s.board).length, a % 2 === 0 ? 'blank' : 'empty', context),
  (s, [a]) => {
    const starts = trackGroups(s.board).filter((g) => g.title !== null);
    return starts.length > 1 ? removeTrack(s, starts[a % starts.length].start) : s;
  },
  (s, [a, b]) => setBeatExcluded(s, a % s.board.slotIds.length, b % 3, b % 2 === 0),
  (s, [a]) => toggleStackExpanded(s, a % s.board.slotIds.length),
  (s) => clickCardIn(s, { cardId: 42 }, context).state,
];

const numbers = fc.array(fc.nat(1000), { minLength: 5, maxLength: 5 });

describe('Stack Mode operations on random boards', () => {
  it('keep the arrays aligned, an empty cell in every lane, and every reference in range', () => {
    fc.assert(
      fc.property(
        boardShape,
        fc.array(fc.nat(1000), { minLength: 4, maxLength: 4 }),
        fc.array(fc.tuple(fc.nat(STEPS.length - 1), numbers), { maxLength: 20 }),
        (shape, picks, steps) => {
          let state = buildState(shape, picks);
          checkInvariants(state);
          for (const [step, args] of steps) {
            state = STEPS[step](state, args);
            checkInvariants(state);
          }
        },
      ),
      { numRuns: 150 },
    );
  });

  it('drops that move cards keep every card, and references stay on the card they were made on', () => {
    fc.assert(
      fc.property(
        boardShape,
        fc.array(fc.nat(1000), { minLength: 4, maxLength: 4 }),
        fc.array(numbers, { maxLength: 20 }),
        (shape, picks, drops) => {
          let state = buildState(shape, picks);
          const labels = allLabels(state.board);
          for (const args of drops) {
            const [source, target] = fitDrop(state, [args[0] % 2, ...args.slice(1)]);
            state = resolveDrop(state, source, target, { context }).state;
            expect(allLabels(state.board)).toEqual(labels);
            for (const q of state.records.storyQuestions) {
              if (q.raisedAt === null) continue;
              expect(labelAt(state.board, q.raisedAt, q.stackIdx), q.id).toBe(q.text);
            }
          }
        },
      ),
      { numRuns: 150 },
    );
  });
});
