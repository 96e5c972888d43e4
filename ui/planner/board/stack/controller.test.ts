// Stack Mode's operations through the workspace: every change is one undo step that puts the
// board, the records pointing into it and another board a stack moved to back exactly.
import { describe, expect, it } from 'vitest';
import type { PlannerBoard, ProjectRecords } from '../../model';
import { Workspace, emptyRecords } from '../../workspace';
import { boardOf, question } from '../logic/testBoards';
import { StackActions } from './actions';
import { StackController } from './controller';

function records(extra: Partial<ProjectRecords> = {}): ProjectRecords {
  return { ...emptyRecords(), ...extra };
}

function open(boards: PlannerBoard[], recs: ProjectRecords = records()) {
  const ws = new Workspace();
  ws.store.update('load', {
    open: true,
    boards,
    board: boards[0],
    namespace: boards[0].id,
    records: recs,
    activeTrack: 0,
  });
  const controller = new StackController(ws);
  return { ws, controller, actions: new StackActions(controller) };
}

describe('Stack Mode through the workspace', () => {
  it('keeps ten undo steps of eleven operations and puts the board back exactly', () => {
    const board = boardOf([
      { id: -1, track: 'Track 1', title: 'Arrival', beats: [-1], beatTitles: ['Dock'] },
      { id: null },
    ]);
    const { ws, actions } = open([board]);
    for (let i = 0; i < 11; i += 1) actions.duplicate(0);
    expect(ws.state.board!.slotIds.length).toBe(13);
    expect(ws.state.undo).toHaveLength(10);
    for (let i = 0; i < 10; i += 1) ws.undo();
    expect(ws.state.undo).toHaveLength(0);
    // Ten steps back is one duplicate after the start: the oldest step was dropped.
    expect(ws.state.board!.titles).toEqual(['Arrival', 'Arrival (copy)', null]);
    ws.undo();
    expect(ws.state.board!.slotIds.length).toBe(3);
  });

  it('an undone clear puts back the story question that pointed at the slot', () => {
    const board = boardOf([{ id: -1, track: 'Track 1', title: 'Arrival' }, { id: null }]);
    const asked = question('q1', { raisedAt: 0, stages: [0] });
    const { ws, actions } = open([board], records({ storyQuestions: [asked] }));
    actions.clearSlot(0);
    expect(ws.state.board!.slotIds[0]).toBeNull();
    expect(ws.state.records.storyQuestions[0]).toMatchObject({ raisedAt: null, stages: [] });
    ws.undo();
    expect(ws.state.board!.titles![0]).toBe('Arrival');
    expect(ws.state.records.storyQuestions[0]).toEqual(asked);
    expect(ws.state.unsaved).toBe(true);
  });

  it('moves a stack to another board, and an undo takes it back from there', () => {
    const shown = boardOf([{ id: -1, track: 'Track 1', title: 'Arrival' }, { id: null }], 'one');
    const other = { ...boardOf([{ id: null, track: 'Track 1' }], 'two'), name: 'Two' };
    const { ws, actions } = open([shown, other]);
    actions.moveToBoard(0, 'two');
    const target = ws.state.boards.find((b) => b.id === 'two')!;
    expect(target.chapterTitles).toContain('Orphan Scenes');
    expect(target.titles).toContain('Arrival');
    expect(ws.state.board!.slotIds[0]).toBeNull();
    ws.undo();
    expect(ws.state.board!.titles![0]).toBe('Arrival');
    expect(ws.state.boards.find((b) => b.id === 'two')).toBe(other);
  });
});
