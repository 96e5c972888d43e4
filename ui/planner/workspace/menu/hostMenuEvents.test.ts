// Menu events reach the command registered for them, carry the right detail, and do nothing
// while the command is not registered or not enabled.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { panelCommand, quickAddCommand } from '../registry/commandIds';
import { CommandRegistry } from '../registry/commandRegistry';
import { availableMenuItems, followMenuAvailability, listenToHostMenu } from './hostMenuEvents';

interface PageState {
  open: boolean;
}

let stop: (() => void) | null = null;
afterEach(() => {
  stop?.();
  stop = null;
});

function listening(state: PageState = { open: true }) {
  const target = new EventTarget();
  const commands = new CommandRegistry<PageState>(() => state);
  stop = listenToHostMenu(commands, target);
  const raise = (name: string, detail?: unknown) =>
    target.dispatchEvent(new CustomEvent(name, { detail }));
  return { commands, raise, state };
}

describe('host menu events', () => {
  it('reach the registered command, and are inert while its `when` is false', () => {
    const { commands, raise, state } = listening({ open: false });
    const run = vi.fn();
    commands.registerCommand({
      id: panelCommand('sq'),
      label: 'Story Questions',
      when: (s) => s.open,
      run,
    });

    raise('host-view-sq');
    expect(run).not.toHaveBeenCalled();
    state.open = true;
    raise('host-view-sq');
    expect(run).toHaveBeenCalledTimes(1);
  });

  it('do nothing, quietly, when no feature has registered their command', () => {
    const { raise } = listening();
    expect(() => raise('host-view-kn')).not.toThrow();
  });

  it('for one panel or quick-add target reach only the command registered for it', () => {
    const { commands, raise } = listening();
    const runs: string[] = [];
    for (const id of [
      panelCommand('sq'),
      panelCommand('pp'),
      quickAddCommand('character'),
      quickAddCommand('location'),
    ]) {
      commands.registerCommand({ id, label: id, run: () => runs.push(id) });
    }

    raise('host-add-location');
    raise('host-view-pp');
    expect(runs).toEqual([quickAddCommand('location'), panelCommand('pp')]);
  });

  it.each([
    ['a fixed detail of the menu item', 'host-tmpl-scene', 'ignored', 'templates', 'scene'],
    ['the event’s own detail', 'host-set-language', 'en-US', 'set-language', 'en-US'],
    [
      'no detail when the event’s is not text',
      'host-set-language',
      ['en-US'],
      'set-language',
      undefined,
    ],
    ['an example’s title', 'host-demo-hamlet', undefined, 'load-demo', 'Hamlet'],
  ])('carry %s', (_case, name, detail, command, expected) => {
    const { commands, raise } = listening();
    const run = vi.fn();
    commands.registerCommand({ id: command, label: command, run });
    raise(name, detail);
    expect(run).toHaveBeenCalledWith(expected);
  });

  it('stop reaching commands once the page stops listening', () => {
    const { commands, raise } = listening();
    const run = vi.fn();
    commands.registerCommand({ id: 'save', label: 'Save', run });
    stop?.();
    stop = null;
    raise('host-file-save');
    expect(run).not.toHaveBeenCalled();
  });
});

describe('planner menu items the page can perform', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it('follow registration and `when`; a route is always performed', () => {
    const state = { open: false };
    const commands = new CommandRegistry<PageState>(() => state);
    expect(availableMenuItems(commands)).toEqual(['view-dashboard']);

    const stopExport = commands.registerCommand({ id: 'export', label: 'Export', run: vi.fn() });
    commands.registerCommands([
      { id: 'save', label: 'Save', when: (s) => s.open, run: vi.fn() },
      { id: 'add-beat', label: 'Beat', when: (s) => s.open, run: vi.fn() },
      { id: panelCommand('sq'), label: 'Story Questions', run: vi.fn() },
    ]);
    expect(availableMenuItems(commands)).toEqual(['file-export', 'view-sq', 'view-dashboard']);

    state.open = true;
    expect(availableMenuItems(commands)).toEqual([
      'file-save',
      'file-export',
      'add-beat-before',
      'add-beat-after',
      'add-beat-to-stack',
      'view-sq',
      'view-dashboard',
    ]);
    stopExport();
    expect(availableMenuItems(commands)).not.toContain('file-export');
  });

  it('are sent once per change, after a burst of registrations or a state change', () => {
    vi.useFakeTimers();
    let state = { open: false };
    const stateListeners = new Set<() => void>();
    const commands = new CommandRegistry<PageState>(
      () => state,
      (listener) => {
        stateListeners.add(listener);
        return () => stateListeners.delete(listener);
      },
    );
    const setState = (next: PageState) => {
      state = next;
      stateListeners.forEach((listener) => listener());
    };
    const send = vi.fn();
    const stop = followMenuAvailability(commands, send);
    vi.runAllTimers();
    expect(send.mock.calls).toEqual([[['view-dashboard']]]);

    commands.registerCommand({ id: 'export', label: 'Export', run: vi.fn() });
    commands.registerCommand({ id: 'save', label: 'Save', when: (s) => s.open, run: vi.fn() });
    vi.runAllTimers();
    expect(send.mock.calls.slice(1)).toEqual([[['file-export', 'view-dashboard']]]);

    // A state change that enables nothing new sends nothing.
    setState({ open: false });
    vi.runAllTimers();
    expect(send).toHaveBeenCalledTimes(2);
    setState({ open: true });
    vi.runAllTimers();
    expect(send.mock.calls.slice(2)).toEqual([[['file-save', 'file-export', 'view-dashboard']]]);

    stop();
    setState({ open: false });
    vi.runAllTimers();
    expect(send).toHaveBeenCalledTimes(3);
  });
});
