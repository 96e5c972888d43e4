import { describe, expect, it } from 'vitest';
import type { ShortcutsConfig } from '../../../platform/hostCommands';
import type { KeyPress } from './shortcutRules';
import { acceleratorFromKey, acceleratorLabel, SHORTCUT_ROWS } from './shortcutRules';
import { canSave, initialShortcutsState, shortcutsReducer } from './shortcutsState';
import type { ShortcutsAction, ShortcutsDialogState } from './shortcutsState';

const press = (key: string, mods: Partial<KeyPress> = {}): KeyPress => ({
  key,
  metaKey: false,
  ctrlKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});

function defaults(): ShortcutsConfig {
  const config = { version: 2 } as ShortcutsConfig;
  for (const row of SHORTCUT_ROWS) config[row.key] = null;
  return {
    ...config,
    view_locations: 'CmdOrCtrl+Shift+L',
    view_timeline: 'CmdOrCtrl+Shift+T',
    nav_planner: 'CmdOrCtrl+1',
  };
}

const run = (actions: ShortcutsAction[], start = initialShortcutsState): ShortcutsDialogState =>
  actions.reduce(shortcutsReducer, start);

describe('accelerator labels', () => {
  it.each([
    ['CmdOrCtrl+Shift+L', true, '⌘⇧L'],
    ['CmdOrCtrl+Alt+Comma', true, '⌘⌥,'],
    ['Ctrl+Shift+Period', true, '⌃⇧.'],
    ['CmdOrCtrl+Slash', true, '⌘/'],
    ['CmdOrCtrl+Alt+Left', true, '⌘⌥LEFT'],
    ['CmdOrCtrl+Shift+L', false, 'Ctrl+Shift+L'],
    [null, true, '—'],
  ])('%s (mac %s) shows as %s', (accelerator, mac, label) => {
    expect(acceleratorLabel(accelerator, mac)).toBe(label);
  });
});

describe('recording a key press', () => {
  it.each([
    [press('l', { metaKey: true, shiftKey: true }), true, 'CmdOrCtrl+Shift+L'],
    [press('/', { metaKey: true }), true, 'CmdOrCtrl+Slash'],
    [press(' ', { altKey: true, metaKey: true }), true, 'CmdOrCtrl+Alt+Space'],
    [press('k', { ctrlKey: true }), true, 'Ctrl+K'],
    [press('k', { ctrlKey: true, metaKey: true }), true, 'CmdOrCtrl+K'],
    [press('ArrowLeft', { ctrlKey: true, altKey: true }), false, 'CmdOrCtrl+Alt+ArrowLeft'],
    [press('F5', { shiftKey: true }), false, 'Shift+F5'],
    [press('k'), false, null],
    [press('Shift', { shiftKey: true }), false, null],
    [press('CapsLock', { ctrlKey: true }), false, null],
  ])('%o (mac %s) records %s', (keyPress, mac, accelerator) => {
    expect(acceleratorFromKey(keyPress, mac)).toBe(accelerator);
  });
});

describe('the dialog state', () => {
  const loaded = run([{ type: 'loaded', config: defaults() }]);

  it('refuses reserved and already used combinations, then records after a clear', () => {
    const ctrlShift = (key: string) => press(key, { ctrlKey: true, shiftKey: true });
    let state = run(
      [
        { type: 'toggle-recording', row: 'view_sq' },
        { type: 'key', press: ctrlShift('z'), mac: false },
      ],
      loaded,
    );
    expect(state.errors.view_sq).toBe('Reserved by macOS or Quillory');
    expect(state.recording).toBeNull();
    expect(state.edited?.view_sq).toBeNull();

    state = run(
      [
        { type: 'toggle-recording', row: 'view_timeline' },
        { type: 'key', press: ctrlShift('l'), mac: false },
      ],
      state,
    );
    expect(state.errors.view_timeline).toBe('Already used by Locations');
    expect(state.edited?.view_timeline).toBe('CmdOrCtrl+Shift+T');
    expect(canSave(state)).toBe(false);

    state = run(
      [
        { type: 'clear', row: 'view_locations' },
        { type: 'clear', row: 'view_sq' },
        { type: 'toggle-recording', row: 'view_timeline' },
        { type: 'key', press: press('Shift', { shiftKey: true }), mac: false },
        { type: 'key', press: ctrlShift('l'), mac: false },
      ],
      state,
    );
    expect(state.errors).toEqual({});
    expect(state.edited?.view_timeline).toBe('CmdOrCtrl+Shift+L');
    expect(state.edited?.view_locations).toBeNull();
    expect(canSave(state)).toBe(true);
  });

  it('cancels with Escape, records one row at a time, and saves only real changes', () => {
    let state = run([{ type: 'toggle-recording', row: 'nav_planner' }], loaded);
    expect(state.recording).toBe('nav_planner');
    state = run([{ type: 'toggle-recording', row: 'nav_atlas' }], state);
    expect(state.recording).toBe('nav_atlas');
    state = run([{ type: 'key', press: press('Escape'), mac: false }], state);
    expect(state.recording).toBeNull();
    expect(canSave(state)).toBe(false);

    const changed = run(
      [
        { type: 'toggle-recording', row: 'nav_atlas' },
        { type: 'key', press: press('9', { ctrlKey: true }), mac: false },
      ],
      state,
    );
    expect(canSave(changed)).toBe(true);
    const saved = run([{ type: 'saved', config: changed.edited! }], changed);
    expect(canSave(saved)).toBe(false);
    const reset = run([{ type: 'reset', config: defaults() }], {
      ...saved,
      errors: { add_pp: 'x' },
    });
    expect(reset.errors).toEqual({});
    expect(reset.edited).toEqual(defaults());
  });

  it('ends loading with nothing when the host cannot answer', () => {
    const state = run([{ type: 'loaded', config: null }]);
    expect(state.loading).toBe(false);
    expect(canSave(state)).toBe(false);
    expect(run([{ type: 'clear', row: 'add_pp' }], state)).toBe(state);
  });
});
