// The workspace's named actions on its store: what counts as unsaved work, undo, boards, and
// the question asked before unsaved work is replaced.
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { BoardState, ProjectRecords } from '../../model';
import { FileCommands } from '../commands/fileCommands';
import { presentNewProject } from './testWorkspace';
import { Workspace } from './workspace';

async function openWorkspace() {
  const ws = new Workspace();
  await presentNewProject(ws, 'b-1');
  return ws;
}

const rename =
  (name: string) =>
  (state: BoardState<ProjectRecords>): BoardState<ProjectRecords> => ({
    ...state,
    board: { ...state.board, name },
  });

afterEach(() => {
  vi.useRealTimers();
});

describe('workspace actions', () => {
  it('a load leaves nothing unsaved; automatic adjustments right after it do not count, edits do', async () => {
    vi.useFakeTimers();
    const ws = await openWorkspace();
    expect(ws.state).toMatchObject({
      open: true,
      unsaved: false,
      namespace: 'b-1',
      activeTrack: 0,
    });

    ws.editBoard(rename('Tidied'), { automatic: true });
    expect(ws.state.unsaved).toBe(false);
    ws.editBoard(rename('Typed'));
    expect(ws.state.unsaved).toBe(true);
    expect(ws.state.board?.name).toBe('Typed');

    // The in-memory list follows the shown board a moment later.
    expect(ws.state.boards[0].name).toBe('Board');
    vi.advanceTimersByTime(300);
    expect(ws.state.boards[0].name).toBe('Typed');
    ws.dispose();
  });

  it('undo restores the board as it was before a structural change', async () => {
    const ws = await openWorkspace();
    ws.addTrack();
    expect(ws.state.board?.chapterTitles).toContain('Track 2');
    expect(ws.state.history).toHaveLength(1);
    ws.undo();
    expect(ws.state.board?.chapterTitles).toEqual(['Track 1', null, null, 'Orphan Scenes']);
    expect(ws.state.history).toHaveLength(0);
    ws.dispose();
  });

  it('an undone Clear All brings back the boards, the records and their namespace', async () => {
    const ws = await openWorkspace();
    const question = { id: 'q1', text: 'Who locked the door?' };
    ws.setRecord('storyQuestions', [question] as unknown as ProjectRecords['storyQuestions']);
    const before = { board: ws.state.board, namespace: ws.state.namespace };
    ws.clearAll();
    expect(ws.state.namespace).not.toBe(before.namespace);
    expect(ws.state.records.storyQuestions).toEqual([]);
    ws.undo();
    expect(ws.state).toMatchObject(before);
    expect(ws.state.records.storyQuestions).toEqual([question]);
    ws.dispose();
  });

  it('adds a track only in Stack Mode', async () => {
    const ws = await openWorkspace();
    ws.setMode('document');
    expect(ws.state).toMatchObject({ chapterView: true, documentView: true });
    ws.addTrack();
    expect(ws.state.board?.slotIds).toHaveLength(4);
    ws.dispose();
  });

  it('names a new board after the board count and opens its name for editing', async () => {
    const ws = await openWorkspace();
    ws.newBoard();
    expect(ws.state.boards.map((b) => b.name)).toEqual(['Board', 'Thread 2']);
    expect(ws.state.board?.name).toBe('Thread 2');
    expect(ws.state.renamingBoardId).toBe(ws.state.board?.id);
    expect(ws.state.recents[0]).toBe(ws.state.board?.id);
    ws.renameBoard(ws.state.board!.id, '   ');
    expect(ws.state.board?.name).toBe('Thread 2');
    ws.dispose();
  });
});

describe('unsaved changes', () => {
  it('asks first; Cancel drops the command, the discarding choice runs it', async () => {
    const ws = await openWorkspace();
    const files = new FileCommands(ws);
    ws.editBoard(rename('Draft'));
    const command = vi.fn(async () => undefined);

    await files.guarded('opening', command);
    expect(ws.state.dialog).toEqual({ kind: 'unsaved', variant: 'opening' });
    await files.resolveUnsaved('cancel');
    expect(command).not.toHaveBeenCalled();
    expect(ws.state.dialog).toBeNull();

    await files.guarded('closing', command);
    await files.resolveUnsaved('discard');
    expect(command).toHaveBeenCalledOnce();
    expect(ws.state.unsaved).toBe(false);
    ws.dispose();
  });

  it('a save that does not happen keeps the question open and the command waiting', async () => {
    const ws = await openWorkspace();
    const files = new FileCommands(ws);
    ws.editBoard(rename('Draft'));
    const command = vi.fn(async () => undefined);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);

    await files.guarded('opening', command);
    // Outside the host the save panel cannot open, as if the writer had cancelled it.
    await files.resolveUnsaved('save');
    expect(command).not.toHaveBeenCalled();
    expect(ws.state.dialog).toEqual({ kind: 'unsaved', variant: 'opening' });
    ws.dispose();
  });
});
