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
    expect(ws.state.history).toHaveLength(10);
    for (let i = 0; i < 10; i += 1) ws.undo();
    expect(ws.state.history).toHaveLength(0);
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

describe('the project history takes back only what a step changed', () => {
  const scenes = () =>
    boardOf([
      { id: -1, track: 'Track 1', title: 'Arrival', beats: [-1, -1], beatTitles: ['Dock', 'Gate'] },
      { id: -1, title: 'Storm', beats: [-1], beatTitles: ['Rain'] },
      { id: -1, title: 'Harbour' },
      { id: null },
    ]);

  it('undoing a drop keeps a question, a profile and prose written after it', () => {
    const asked = question('q1', { raisedAt: 1, stages: [1] });
    const { ws, controller } = open([scenes()], records({ storyQuestions: [asked] }));
    // "Arrival" (slot 0, with its beats) dropped after "Harbour": it lands at slot 2.
    controller.drop({ kind: 'slot', slot: 0 }, { kind: 'gap', before: 3 });
    controller.endDrag();
    const dropped = ws.state.board!;
    expect(dropped.titles!.slice(0, 3)).toEqual(['Storm', 'Harbour', 'Arrival']);
    expect(ws.state.records.storyQuestions[0].raisedAt).toBe(0);

    // After the drop, outside the history: a new question, a profile entry, prose in a beat of
    // the moved stack and in a scene that did not move.
    const added = question('q2', { text: 'Who sent the letter?', raisedAt: 0, stages: [] });
    ws.setRecord('storyQuestions', [...ws.state.records.storyQuestions, added]);
    const profile = { Mara: [{ id: 'm1', type: 'want', text: 'To leave the island' }] };
    ws.setRecord('charProfiles', profile);
    const typed = (board: typeof dropped, slot: number, beat: number, text: string) => {
      const stackNotes = board.stackNotes!.slice();
      const stack = (stackNotes[slot] ?? board.slotStacks![slot]!.map(() => null)).slice();
      stack[beat] = text;
      stackNotes[slot] = stack;
      return { ...board, stackNotes };
    };
    ws.editBoard((s) => ({ ...s, board: typed(s.board, 2, 1, 'The gate was already open.') }));
    ws.editBoard((s) => ({
      ...s,
      board: { ...s.board, notes: s.board.notes!.map((n, i) => (i === 0 ? 'Thunder.' : n)) },
    }));
    expect(ws.state.history).toHaveLength(1);

    ws.undo();
    const board = ws.state.board!;
    // The drop is reverted…
    expect(board.titles!.slice(0, 3)).toEqual(['Arrival', 'Storm', 'Harbour']);
    expect(board.stackTitles![0]).toEqual(['Dock', 'Gate']);
    // …the prose stays with the cards it was typed into…
    expect(board.stackNotes![0]).toEqual([null, 'The gate was already open.']);
    expect(board.notes![1]).toBe('Thunder.');
    // …the question the drop re-pointed points back, and what was added since remains.
    expect(ws.state.records.storyQuestions.map((q) => [q.id, q.raisedAt])).toEqual([
      ['q1', 1],
      ['q2', 0],
    ]);
    expect(ws.state.records.charProfiles).toEqual(profile);
    expect(ws.state.history).toHaveLength(0);
  });

  it('a record field edited since a step survives the step being undone', () => {
    const asked = question('q1', { raisedAt: 2, stages: [] });
    const { ws, actions } = open([scenes()], records({ storyQuestions: [asked] }));
    actions.clearSlot(2);
    expect(ws.state.records.storyQuestions[0].raisedAt).toBeNull();
    const [q] = ws.state.records.storyQuestions;
    ws.setRecord('storyQuestions', [{ ...q, text: 'Is the harbour safe?' }]);
    ws.undo();
    expect(ws.state.records.storyQuestions[0]).toMatchObject({
      raisedAt: 2,
      text: 'Is the harbour safe?',
    });
  });
});
