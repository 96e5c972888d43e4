// The page's own commands that lean on a feature: they start nothing while it is missing.
import { describe, expect, it, vi } from 'vitest';
import type { FileCommands } from '../commands/fileCommands';
import { CommandRegistry } from '../registry/commandRegistry';
import type { Workspace } from '../state/workspace';
import type { WorkspaceState } from '../state/workspaceState';
import { pageCommands } from './pageCommands';

function page() {
  const state = { open: true, demo: false } as unknown as WorkspaceState;
  const ws = { state, setMode: vi.fn() } as unknown as Workspace;
  const loadDemo = vi.fn(async () => {
    (state as { demo: boolean }).demo = true;
  });
  const files = { loadDemo } as unknown as FileCommands;
  const commands = new CommandRegistry<WorkspaceState>(() => ws.state);
  commands.registerCommands(
    pageCommands(ws, files, commands, { toggleTheme: vi.fn(), signOut: vi.fn() }),
  );
  return { commands, loadDemo, ws };
}

describe('Take a Tour', () => {
  it('is off and leaves the open project alone while no tour is registered', () => {
    const { commands, loadDemo } = page();
    expect(commands.isEnabled('start-tour')).toBe(false);
    expect(commands.run('start-tour')).toBe(false);
    expect(loadDemo).not.toHaveBeenCalled();
  });

  it('opens the tour’s example in Stack Mode and starts the tour once a tour is registered', async () => {
    const { commands, loadDemo, ws } = page();
    const tour = vi.fn();
    const stop = commands.registerCommand({ id: 'tour', label: 'Tour', run: tour });
    expect(commands.run('start-tour')).toBe(true);
    await vi.waitFor(() => expect(tour).toHaveBeenCalledTimes(1));
    expect(loadDemo).toHaveBeenCalledTimes(1);
    expect(ws.setMode).toHaveBeenCalledWith('stack');

    stop();
    expect(commands.isEnabled('start-tour')).toBe(false);
  });
});
