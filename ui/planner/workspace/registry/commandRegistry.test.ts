// The command registry (which registration answers, what enables it) and the page's keys.
import { describe, expect, it, vi } from 'vitest';
import { CommandRegistry } from './commandRegistry';
import { pageKeyFor } from './pageKeys';
import type { KeyPress } from './pageKeys';

describe('command registry', () => {
  it('lets a later registration take a command over and hand it back', () => {
    const commands = new CommandRegistry<null>(() => null);
    const page = vi.fn();
    const board = vi.fn();
    const other = vi.fn();
    commands.registerCommand({ id: 'add-track', label: 'Track', run: page });
    const stopBoard = commands.registerCommand({ id: 'add-track', label: 'Track', run: board });
    const stopOther = commands.registerCommand({ id: 'add-track', label: 'Track', run: other });

    // An earlier registration leaving does not take the command from the one answering.
    stopBoard();
    stopBoard();
    commands.run('add-track', 'x');
    expect(other).toHaveBeenCalledWith('x');
    stopOther();
    commands.run('add-track');
    expect(page).toHaveBeenCalledTimes(1);
    expect(board).not.toHaveBeenCalled();
  });

  it('runs a command only while it is registered and its `when` holds', () => {
    const state = { open: false };
    const commands = new CommandRegistry(() => state);
    const run = vi.fn();
    expect(commands.run('save')).toBe(false);
    const stop = commands.registerCommands([
      { id: 'save', label: 'Save', when: (s) => s.open, run },
    ]);

    expect([commands.isEnabled('save'), commands.run('save')]).toEqual([false, false]);
    state.open = true;
    expect([commands.isEnabled('save'), commands.run('save')]).toEqual([true, true]);
    stop();
    expect([commands.isEnabled('save'), commands.run('save')]).toEqual([false, false]);
    expect(run).toHaveBeenCalledTimes(1);
  });
});

describe('page keys', () => {
  const press = (key: string, mods: Partial<KeyPress> = {}): KeyPress => ({
    key,
    metaKey: false,
    ctrlKey: true,
    altKey: false,
    shiftKey: false,
    ...mods,
  });
  const browser = { hosted: false, typing: false };

  it.each([
    ['Ctrl+S saves', press('s'), browser, 'save'],
    ['⌘S saves on macOS', press('s', { ctrlKey: false, metaKey: true }), browser, 'save'],
    ['Ctrl+Shift+S (key "S") saves as', press('S', { shiftKey: true }), browser, 'save-as'],
    ['Ctrl+O opens', press('o'), browser, 'open'],
    ['Ctrl+Shift+O is not Open', press('o', { shiftKey: true }), browser, null],
    ['Ctrl+Shift+D toggles the theme', press('d', { shiftKey: true }), browser, 'toggle-theme'],
    ['Ctrl+D alone is not the theme', press('d'), browser, null],
    ['S is the native menu’s in the host', press('s'), { hosted: true, typing: false }, null],
    ['so is Shift+D', press('d', { shiftKey: true }), { hosted: true, typing: false }, null],
    [
      'K opens the probe in the host too',
      press('k'),
      { hosted: true, typing: false },
      'probe-search',
    ],
    ['but not while typing in a field', press('k'), { hosted: false, typing: true }, null],
    ['Z undoes', press('z'), browser, 'undo'],
    ['Shift+Z is not undo', press('z', { shiftKey: true }), browser, null],
    ['nor is Z in a field', press('z'), { hosted: false, typing: true }, null],
    ['S still saves from a field', press('s'), { hosted: false, typing: true }, 'save'],
    ['Alt with the key is not the page’s', press('s', { altKey: true }), browser, null],
    ['no modifier is not the page’s', press('s', { ctrlKey: false }), browser, null],
  ])('%s', (_case, key, context, command) => {
    expect(pageKeyFor(key, context)?.command ?? null).toBe(command);
  });
});
