// The history's steps over Stack Mode's operations: ten deep, exact restores (markers and scene
// links included), a step of another board refused.
import { describe, expect, it } from 'vitest';
import type { HistoryStep, ProjectRecords } from '../../model';
import {
  captureMoves,
  emptyRecords,
  historyStep,
  newProjectBoard,
  pushStep,
  revertStep,
} from '../../model';
import { resolveDrop } from './drop';
import { duplicateStack } from './stackOps';
import { addCellAtLaneEnd } from './trackOps';
import type { StackModeState } from './state';
import { boardOf, fixedContext, question, stateOf } from './testBoards';

const context = fixedContext();

type State = { board: StackModeState['board']; records: ProjectRecords };

function full(state: StackModeState): State {
  return { board: state.board, records: { ...emptyRecords(), ...state.records } };
}

/** Run an operation as the workspace does, keeping its step. */
function step(state: State, op: (s: StackModeState) => StackModeState): [State, HistoryStep] {
  const { result, moves } = captureMoves(() => op(stateOf(state.board, state.records)));
  const next = { board: result.board, records: result.records as ProjectRecords };
  return [next, historyStep(state, next, moves)];
}

describe('history steps of Stack Mode operations', () => {
  it('keeps ten steps of eleven, each undone to the board as it was', () => {
    let state = full(stateOf(newProjectBoard('p')));
    let history: HistoryStep[] = [];
    const counts = [state.board.slotIds.length];
    for (let i = 0; i < 11; i += 1) {
      let taken: HistoryStep;
      [state, taken] = step(state, (s) => addCellAtLaneEnd(s, 0, 'blank', context));
      history = pushStep(history, taken);
      counts.push(state.board.slotIds.length);
    }
    expect(history).toHaveLength(10);
    for (let i = 10; i >= 1; i -= 1) {
      state = revertStep(history.pop()!, state);
      expect(state.board.slotIds).toHaveLength(counts[i]);
    }
    expect(counts[1]).not.toBe(counts[0]);
  });

  it('puts the board back exactly, act markers, story markers and scene links included', () => {
    const board = boardOf([
      { id: 7, track: 'Track 1', title: 'Arrival', beats: [201] },
      { id: 8, title: 'Storm' },
      {},
    ]);
    board.actMarkers = [1, 2];
    board.storyMarkers = [{ id: 'm-1', label: 'Day 1', color: '#6366f1', position: 2 }];
    const start = full(
      stateOf(board, {
        ...stateOf(board).records,
        storyQuestions: [question('q', { raisedAt: 1, stages: [0] })],
        charFacts: {
          Mara: [{ id: 'f', category: 'events', text: 'Lost the lamp', sceneRefs: [1] }],
        },
      }),
    );
    const [duplicated, first] = step(start, (s) => duplicateStack(s, 0, context));
    const [dropped, second] = step(
      duplicated,
      (s) =>
        resolveDrop(
          s,
          { kind: 'marker', markerId: 'm-1' },
          { kind: 'marker-zone', position: 0, stackPos: 0 },
          { context },
        ).state,
    );
    expect(dropped.board.actMarkers).toEqual([2, 3]);
    expect(dropped.records.charFacts.Mara[0].sceneRefs).toEqual([2]);
    const undone = revertStep(first, revertStep(second, dropped));
    expect(undone.board).toEqual(start.board);
    expect(undone.records).toEqual(start.records);
  });
});
