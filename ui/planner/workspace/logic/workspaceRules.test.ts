// Small workspace rules: suggested file names, window titles, the side-panel list and boards.
import { describe, expect, it } from 'vitest';
import { minWindowWidth, openSidePanel, toggleSidePanel } from './sidePanels';
import type { SidePanel } from './sidePanels';
import { suggestedFileName, windowTitle } from './suggestedName';
import { boardsAfterDelete, reorderBoards, withRecent } from './boards';
import { newBoard, registryForStorage } from '../../model';

describe('Save As suggested name', () => {
  it.each([
    ['My Novel', 'My Novel.qlry'],
    ['  Act: One / Two?  ', 'Act One  Two.qlry'],
    ['<>:"/\\|?*', 'My Story.qlry'],
    ['   ', 'My Story.qlry'],
    [null, 'My Story.qlry'],
  ])('%j → %s', (name, expected) => {
    expect(suggestedFileName(name)).toBe(expected);
  });

  it('titles the window after the bound file', () => {
    expect(windowTitle('Draft.qlry')).toBe('Draft.qlry — Quillory');
    expect(windowTitle(null)).toBe('Quillory');
  });
});

describe('side panels', () => {
  it('five panels opened in turn leave only the last two open', () => {
    let open: SidePanel[] = [];
    for (const panel of ['char', 'location', 'cmm', 'sq', 'pp'] as const) {
      open = openSidePanel(open, panel);
    }
    expect(open).toEqual(['sq', 'pp']);
  });

  it('reopening moves a panel to the end; toggling closes an open one', () => {
    expect(openSidePanel(['char', 'sq'], 'char')).toEqual(['sq', 'char']);
    expect(toggleSidePanel(['char', 'sq'], 'char')).toEqual(['sq']);
  });

  it.each([
    [0, 900],
    [1, 1000],
    [2, 1400],
    [3, 1600],
  ])('%i open panels need %i pixels', (count, width) => {
    expect(minWindowWidth(count)).toBe(width);
  });
});

describe('boards', () => {
  it('deleting the only board leaves "Thread 1" with twelve slots and acts at 4 and 8', () => {
    const only = newBoard('Board', 3);
    const { boards, replacement } = boardsAfterDelete([only], only.id);
    expect(boards).toEqual([replacement]);
    expect(replacement).toMatchObject({ name: 'Thread 1', actMarkers: [4, 8] });
    expect(replacement?.slotIds).toHaveLength(12);
  });

  it('a dropped board takes the position of the row it lands on', () => {
    const [a, b, c] = ['A', 'B', 'C'].map((name) => newBoard(name));
    expect(reorderBoards([a, b, c], a.id, c.id).map((x) => x.name)).toEqual(['B', 'C', 'A']);
    expect(reorderBoards([a, b, c], c.id, a.id).map((x) => x.name)).toEqual(['C', 'A', 'B']);
  });

  it('recents put the shown board first, without repeats, at most eight', () => {
    const ids = ['1', '2', '3', '4', '5', '6', '7', '8'];
    expect(withRecent(ids, '5')).toEqual(['5', '1', '2', '3', '4', '6', '7', '8']);
    expect(withRecent(ids, '9')).toEqual(['9', '1', '2', '3', '4', '5', '6', '7']);
  });
});

describe('the registry as stored', () => {
  it('nulls every board’s photos and a demo board’s beat texts, and nothing else', () => {
    const photo = {
      dataUrl: 'data:image/jpeg;base64,AA',
      cropX: 0,
      cropY: 0,
      scale: 1,
      subtitle: null,
    };
    const own = { ...newBoard('Mine', 2), slotPhotos: [photo, null], stackNotes: [['beat'], null] };
    const demo = {
      ...newBoard('Demo', 2, 'demo-x'),
      stackPhotos: [[photo], null],
      stackNotes: [['text'], null],
      beatDescs: ['guide', null],
    };
    const stored = registryForStorage([own, demo], demo.id);
    expect(stored.activeId).toBe('demo-x');
    expect(stored.planners[0]).toEqual({ ...own, slotPhotos: null, stackPhotos: null });
    expect(stored.planners[1]).toEqual({
      ...demo,
      slotPhotos: null,
      stackPhotos: null,
      stackNotes: [null, null],
      beatDescs: [null, null],
    });
    // The boards in memory keep what the stored copy leaves out.
    expect(own.slotPhotos[0]).toBe(photo);
    expect(demo.stackNotes[0]).toEqual(['text']);
  });
});
