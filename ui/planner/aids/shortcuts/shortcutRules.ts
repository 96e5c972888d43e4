// Rules of the Keyboard Shortcuts dialog: its rows, how accelerators are shown, how a key press
// becomes an accelerator, and which ones may not be taken.
import type { ShortcutsConfig } from '../../../platform/hostCommands';

export type ShortcutKey = Exclude<keyof ShortcutsConfig, 'version'>;
export type ShortcutSection = 'View' | 'Add' | 'Characters' | 'Navigate' | 'File' | 'Help';

export interface ShortcutRow {
  key: ShortcutKey;
  section: ShortcutSection;
  label: string;
}

export const SECTION_ORDER: readonly ShortcutSection[] = [
  'View',
  'Add',
  'Characters',
  'Navigate',
  'File',
  'Help',
];

// One row per configurable accelerator, in the dialog's order. Keyed by the fields of the
// bridge's ShortcutsConfig, so a field added there without a row here (or the reverse) does not
// compile; a unit test keeps the rows in step with the host's own table and menu.
const ROWS: Record<ShortcutKey, Omit<ShortcutRow, 'key'>> = {
  view_locations: { section: 'View', label: 'Locations' },
  view_sq: { section: 'View', label: 'Story Questions' },
  view_kn: { section: 'View', label: 'Story Knowledge' },
  view_pp: { section: 'View', label: 'Plant & Payoff' },
  view_timeline: { section: 'View', label: 'Timeline' },
  view_wc: { section: 'View', label: 'Word Count' },
  view_notes: { section: 'View', label: 'Notes' },
  view_pomodoro: { section: 'View', label: 'Pomodoro Timer' },
  view_starter: { section: 'View', label: 'Starter Beats' },
  view_compact: { section: 'View', label: 'Full / Compact' },
  view_waveform: { section: 'View', label: 'Waveform' },
  view_dashboard: { section: 'View', label: 'Dashboard' },
  toggle_dark: { section: 'View', label: 'Toggle Dark Mode' },
  add_board: { section: 'Add', label: 'Board' },
  add_track: { section: 'Add', label: 'Track' },
  add_char: { section: 'Add', label: 'Character' },
  add_location: { section: 'Add', label: 'Location' },
  add_pp: { section: 'Add', label: 'Plant & Payoff' },
  add_sq: { section: 'Add', label: 'Story Question' },
  add_kn: { section: 'Add', label: 'Story Knowledge' },
  add_beat_before: { section: 'Add', label: 'Beat Card Before' },
  add_beat_after: { section: 'Add', label: 'Beat Card After' },
  add_beat_to_stack: { section: 'Add', label: 'Add to Stack' },
  char_profiles: { section: 'Characters', label: 'Profiles' },
  char_cmm_matrix: { section: 'Characters', label: 'Conflicts & Connections' },
  char_cmm_tree: { section: 'Characters', label: 'Character Map' },
  nav_planner: { section: 'Navigate', label: 'Scene Planner' },
  nav_atlas: { section: 'Navigate', label: 'Story Atlas' },
  nav_clinic: { section: 'Navigate', label: 'The Clinic' },
  nav_index: { section: 'Navigate', label: 'Index' },
  file_export: { section: 'File', label: 'Export' },
  help_probe: { section: 'Help', label: 'Probe Search' },
};

export const SHORTCUT_ROWS: readonly ShortcutRow[] = (Object.keys(ROWS) as ShortcutKey[]).map(
  (key) => ({ key, ...ROWS[key] }),
);

export const RESERVED_ACCELERATORS: ReadonlySet<string> = new Set([
  'CmdOrCtrl+Z',
  'CmdOrCtrl+Shift+Z',
  'CmdOrCtrl+X',
  'CmdOrCtrl+C',
  'CmdOrCtrl+V',
  'CmdOrCtrl+A',
  'CmdOrCtrl+N',
  'CmdOrCtrl+O',
  'CmdOrCtrl+S',
  'CmdOrCtrl+Shift+S',
  'CmdOrCtrl+Q',
  'CmdOrCtrl+H',
  'CmdOrCtrl+M',
  'CmdOrCtrl+W',
  'CmdOrCtrl+Comma',
]);

export const RESERVED_MESSAGE = 'Reserved by macOS or Quillory';
export const alreadyUsedMessage = (label: string) => `Already used by ${label}`;

const MAC_SYMBOLS: Record<string, string> = {
  CmdOrCtrl: '⌘',
  Command: '⌘',
  Meta: '⌘',
  Shift: '⇧',
  Alt: '⌥',
  Ctrl: '⌃',
  Control: '⌃',
  Comma: ',',
  Period: '.',
  Slash: '/',
};

// Elsewhere the primary modifier is Control, and keyboards are labelled in words.
const OTHER_NAMES: Record<string, string> = {
  CmdOrCtrl: 'Ctrl',
  Command: 'Super',
  Meta: 'Super',
  Shift: 'Shift',
  Alt: 'Alt',
  Ctrl: 'Ctrl',
  Control: 'Ctrl',
  Comma: ',',
  Period: '.',
  Slash: '/',
};

/** How an accelerator is shown on its button; "—" when there is none. */
export function acceleratorLabel(accelerator: string | null, mac: boolean): string {
  if (!accelerator) return '—';
  const parts = accelerator.split('+').map((part) => {
    const table = mac ? MAC_SYMBOLS : OTHER_NAMES;
    return table[part] ?? part.toUpperCase();
  });
  return parts.join(mac ? '' : '+');
}

/** The parts of a key press the dialog reads. */
export interface KeyPress {
  key: string;
  metaKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

const LONE_KEYS = new Set([
  'Meta',
  'Control',
  'Alt',
  'Shift',
  'AltGraph',
  'Fn',
  'FnLock',
  'CapsLock',
  'NumLock',
  'ScrollLock',
  'OS',
  'Hyper',
  'Super',
]);

const CHARACTER_NAMES: Record<string, string> = {
  '/': 'Slash',
  ',': 'Comma',
  '.': 'Period',
  ';': 'Semicolon',
  "'": 'Quote',
  '[': 'BracketLeft',
  ']': 'BracketRight',
  '\\': 'Backslash',
  '-': 'Minus',
  '=': 'Equal',
  '`': 'Backquote',
  ' ': 'Space',
};

/**
 * The accelerator a key press records, or null when it is ignored (no modifier, or a modifier
 * or lock key alone). On macOS Command is "CmdOrCtrl"; elsewhere Control is.
 */
export function acceleratorFromKey(press: KeyPress, mac: boolean): string | null {
  if (LONE_KEYS.has(press.key)) return null;
  const primary = mac ? press.metaKey : press.ctrlKey;
  const control = mac ? press.ctrlKey && !press.metaKey : false;
  const parts: string[] = [];
  if (primary) parts.push('CmdOrCtrl');
  if (press.shiftKey) parts.push('Shift');
  if (press.altKey) parts.push('Alt');
  if (control) parts.push('Ctrl');
  if (parts.length === 0) return null;
  const key =
    press.key.length === 1 ? (CHARACTER_NAMES[press.key] ?? press.key.toUpperCase()) : press.key;
  parts.push(key);
  return parts.join('+');
}

export type RecordOutcome = { value: string } | { error: string };

/** Whether `row` may take `accelerator`, given every row's edited value. */
export function checkAccelerator(
  row: ShortcutKey,
  accelerator: string,
  edited: ShortcutsConfig,
): RecordOutcome {
  if (RESERVED_ACCELERATORS.has(accelerator)) return { error: RESERVED_MESSAGE };
  const other = SHORTCUT_ROWS.find((r) => r.key !== row && edited[r.key] === accelerator);
  if (other) return { error: alreadyUsedMessage(other.label) };
  return { value: accelerator };
}

export function sameConfig(a: ShortcutsConfig | null, b: ShortcutsConfig | null): boolean {
  if (!a || !b) return a === b;
  return a.version === b.version && SHORTCUT_ROWS.every((r) => a[r.key] === b[r.key]);
}
