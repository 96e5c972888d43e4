// Undo: ten steps deep, exact restores (markers included), nothing recorded for drops that do nothing.
import { describe, expect, it } from 'vitest';
import { newProjectBoard } from '../../model';
import { resolveDrop } from './drop';
import { moveStackToBoard } from './moveToBoard';
import { duplicateStack } from './stackOps';
import { addCellAtLaneEnd } from './trackOps';
import type { UndoHistory } from './undo';
import { undo, withUndo } from './undo';
import { boardOf, fixedContext, question, stateOf } from './testBoards';

const context = fixedContext();

describe('undo', () => {
  it('eleven operations in a row can be undone ten times', () => {
    let state = stateOf(newProjectBoard('p'));
    let history: UndoHistory = [];
    const counts: number[] = [state.board.slotIds.length];
    for (let i = 0; i < 11; i += 1) {
      ({ state, history } = withUndo(state, history, (s) =>
        addCellAtLaneEnd(s, 0, 'blank', context),
      ));
      counts.push(state.board.slotIds.length);
    }
    expect(history).toHaveLength(10);
    for (let i = 10; i >= 1; i -= 1) {
      const undone = undo(state, history);
      expect(undone).not.toBeNull();
      ({ state, history } = undone!);
      expect(state.board.slotIds).toHaveLength(counts[i]);
    }
    expect(undo(state, history)).toBeNull();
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
    const start = stateOf(board, {
      ...stateOf(board).records,
      storyQuestions: [question('q', { raisedAt: 1, stages: [0] })],
      charFacts: { Mara: [{ id: 'f', category: 'events', text: 'Lost the lamp', sceneRefs: [1] }] },
    });
    let state = start;
    let history: UndoHistory = [];
    ({ state, history } = withUndo(state, history, (s) => duplicateStack(s, 0, context)));
    ({ state, history } = withUndo(
      state,
      history,
      (s) =>
        resolveDrop(
          s,
          { kind: 'marker', markerId: 'm-1' },
          { kind: 'marker-zone', position: 0, stackPos: 0 },
          { context },
        ).state,
    ));
    expect(state.board.actMarkers).toEqual([2, 3]);
    expect(state.records.charFacts.Mara[0].sceneRefs).toEqual([2]);
    for (let i = 0; i < 2; i += 1) ({ state, history } = undo(state, history)!);
    expect(state.board).toEqual(start.board);
    expect(state.records).toEqual(start.records);
  });

  it('records nothing for a drop that changes nothing', () => {
    const state = stateOf(newProjectBoard('p'));
    const result = withUndo(
      state,
      [],
      (s) => resolveDrop(s, { kind: 'slot', slot: 3 }, { kind: 'slot', slot: 3 }).state,
    );
    expect(result.history).toEqual([]);
  });

  it('keeps the target board of a move, and refuses a snapshot of another board', () => {
    const state = stateOf(boardOf([{ id: 7, track: 'Track 1' }, {}]));
    const target = newProjectBoard('target');
    let moved: ReturnType<typeof moveStackToBoard> = null;
    const { state: after, history } = withUndo(
      state,
      [],
      (s) => (moved = moveStackToBoard(s, 0, target, context))?.state ?? s,
      target,
    );
    expect(moved).not.toBeNull();
    const undone = undo(after, history)!;
    expect(undone.state.board.slotIds).toEqual([7, null]);
    expect(undone.otherBoard).toBe(target);
    const otherBoard = stateOf(newProjectBoard('elsewhere'));
    expect(undo(otherBoard, history)).toBeNull();
  });
});
