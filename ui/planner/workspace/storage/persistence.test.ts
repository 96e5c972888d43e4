// @vitest-environment jsdom
// The registry of a loaded project is written a moment after the load, never over a newer
// state: an edit writes it at once, a close leaves it removed, leaving the page writes it now.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { REGISTRY_KEY } from '../../model';
import type { BoardState, ProjectRecords } from '../../model';
import { presentNewProject } from '../state/testWorkspace';
import { Workspace } from '../state/workspace';
import { startPersistence } from './persistence';

// The host's file services answer as on a fresh installation: nothing to read, writes accepted.
const host = vi.hoisted(() => ({ writes: [] as string[] }));
vi.mock('../../../platform/host', () => ({
  invoke: async (name: string, args: { path?: string }) => {
    if (name === 'path_app_local_data_dir') return '/data';
    if (name === 'fs_read_text_file') throw new Error('No such file or directory');
    if (name === 'fs_write_text_file') host.writes.push(args.path ?? '');
    return null;
  },
  isHosted: () => false,
}));

const storedNames = (): string[] | null => {
  const text = localStorage.getItem(REGISTRY_KEY);
  return text
    ? (JSON.parse(text) as { planners: Array<{ name: string }> }).planners.map((b) => b.name)
    : null;
};

const rename =
  (name: string) =>
  (state: BoardState<ProjectRecords>): BoardState<ProjectRecords> => ({
    ...state,
    board: { ...state.board, name },
  });

let ws: Workspace;
let stop: () => void;

async function load(name: string): Promise<void> {
  await presentNewProject(ws, `b-${name}`, name);
}

beforeEach(() => {
  vi.useFakeTimers();
  host.writes = [];
  ws = new Workspace();
  stop = startPersistence(ws.store);
});

afterEach(() => {
  stop();
  ws.dispose();
  localStorage.clear();
  vi.useRealTimers();
});

describe('the registry of a loaded project', () => {
  it('is written a moment after the load, and mirrored to its file', async () => {
    await load('Harbour');
    expect(storedNames()).toBeNull();
    await vi.advanceTimersByTimeAsync(5000);
    expect(storedNames()).toEqual(['Harbour']);
    // The mirror follows the board's prose pack, which is written in parts between tasks.
    await vi.waitFor(() => expect(host.writes).toContain('/data/mrw-planners-v1.json'));
  });

  it('is written at once by an edit, and the write under way cannot bring back the older board', async () => {
    await load('Harbour');
    // To the end of the wait, then its first step: the older registry serialised.
    await vi.advanceTimersByTimeAsync(999);
    await vi.advanceTimersToNextTimerAsync();
    await vi.advanceTimersToNextTimerAsync();
    expect(storedNames()).toBeNull();
    ws.editBoard(rename('Lighthouse'));
    expect(storedNames()).toEqual(['Lighthouse']);
    await vi.advanceTimersByTimeAsync(5000);
    expect(storedNames()).toEqual(['Lighthouse']);
  });

  it('is written once: bringing the board list up to date (as Save does) writes nothing more', async () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem');
    const registryWrites = () => setItem.mock.calls.filter(([key]) => key === REGISTRY_KEY).length;
    await load('Harbour');
    await vi.advanceTimersByTimeAsync(5000);
    await vi.waitFor(() => expect(host.writes).toContain('/data/mrw-planners-v1.json'));
    ws.syncBoardList();
    await vi.advanceTimersByTimeAsync(5000);
    expect(registryWrites()).toBe(1);
    setItem.mockRestore();
  });

  it('stays removed when the project is closed before it is written', async () => {
    await load('Harbour');
    ws.enterClosed();
    await vi.advanceTimersByTimeAsync(5000);
    expect(storedNames()).toBeNull();
  });

  it('is written at once when the page goes away', async () => {
    await load('Harbour');
    stop();
    expect(storedNames()).toEqual(['Harbour']);
  });
});
