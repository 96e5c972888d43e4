// The command registry (which registration answers, what enables it) and the page's keys.
import { describe, expect, it, vi } from 'vitest';
import { CommandRegistry } from './commandRegistry';
import type { ShortcutsConfig } from '../../../platform/hostCommands';
import { menuHeldKeys, pageKeyFor, PAGE_KEYS } from './pageKeys';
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
    [
      'Shift+D is the page’s in the host while no menu item holds it',
      press('d', { shiftKey: true }),
      { hosted: true, typing: false, menuKeys: menuHeldKeys(null) },
      'toggle-theme',
    ],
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

describe('keys the page leaves to the host menu', () => {
  const noShortcuts = (): ShortcutsConfig => {
    const config: Record<string, string | null> = {};
    for (const name of [
      'view_locations',
      'view_sq',
      'view_kn',
      'view_pp',
      'view_timeline',
      'view_wc',
      'view_notes',
      'view_pomodoro',
      'view_starter',
      'view_compact',
      'view_waveform',
      'view_dashboard',
      'toggle_dark',
      'add_board',
      'add_track',
      'add_char',
      'add_location',
      'add_pp',
      'add_sq',
      'add_kn',
      'add_beat_before',
      'add_beat_after',
      'add_beat_to_stack',
      'char_profiles',
      'char_cmm_matrix',
      'char_cmm_tree',
      'nav_planner',
      'nav_atlas',
      'nav_clinic',
      'nav_index',
      'file_export',
      'help_probe',
    ]) {
      config[name] = null;
    }
    return { ...(config as unknown as ShortcutsConfig), version: 1 };
  };
  // The page's commands whose keys go to the menu in the host, for a shortcut table.
  const leftToMenu = (shortcuts: ShortcutsConfig | null): string[] => {
    const menuKeys = menuHeldKeys(shortcuts);
    return PAGE_KEYS.filter((bound) => {
      const press: KeyPress = {
        key: bound.key,
        ctrlKey: true,
        metaKey: false,
        altKey: false,
        shiftKey: bound.shift ?? false,
      };
      return pageKeyFor(press, { hosted: true, typing: false, menuKeys }) === null;
    }).map((bound) => bound.command);
  };

  it.each<[string, ShortcutsConfig | null, string[]]>([
    [
      'shortcuts not read yet: only the fixed Save, Save As and Open',
      null,
      ['save', 'save-as', 'open'],
    ],
    ['no accelerator for Toggle Dark Mode', noShortcuts(), ['save', 'save-as', 'open']],
    [
      'Toggle Dark Mode given Ctrl+Shift+D',
      { ...noShortcuts(), toggle_dark: 'CmdOrCtrl+Shift+D' },
      ['save', 'save-as', 'open', 'toggle-theme'],
    ],
    [
      'Ctrl+Shift+D held by another item',
      { ...noShortcuts(), view_notes: 'Ctrl+Shift+D' },
      ['save', 'save-as', 'open', 'toggle-theme'],
    ],
    [
      'Ctrl+Alt+Shift+D is another key',
      { ...noShortcuts(), toggle_dark: 'CmdOrCtrl+Alt+Shift+D' },
      ['save', 'save-as', 'open'],
    ],
    [
      'Ctrl+D without Shift is another key',
      { ...noShortcuts(), toggle_dark: 'CmdOrCtrl+D' },
      ['save', 'save-as', 'open'],
    ],
    [
      'the probe given Ctrl+K',
      { ...noShortcuts(), help_probe: 'Command+K' },
      ['save', 'save-as', 'open', 'probe-search'],
    ],
    [
      'a key with no ⌘/Ctrl',
      { ...noShortcuts(), toggle_dark: 'Shift+D' },
      ['save', 'save-as', 'open'],
    ],
  ])('%s', (_case, shortcuts, commands) => {
    expect(leftToMenu(shortcuts)).toEqual(commands);
  });
});
