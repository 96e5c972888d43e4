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

export const SHORTCUT_ROWS: readonly ShortcutRow[] = [
  { key: 'view_locations', section: 'View', label: 'Locations' },
  { key: 'view_sq', section: 'View', label: 'Story Questions' },
  { key: 'view_kn', section: 'View', label: 'Story Knowledge' },
  { key: 'view_pp', section: 'View', label: 'Plant & Payoff' },
  { key: 'view_timeline', section: 'View', label: 'Timeline' },
  { key: 'view_wc', section: 'View', label: 'Word Count' },
  { key: 'view_notes', section: 'View', label: 'Notes' },
  { key: 'view_pomodoro', section: 'View', label: 'Pomodoro Timer' },
  { key: 'view_starter', section: 'View', label: 'Starter Beats' },
  { key: 'view_compact', section: 'View', label: 'Full / Compact' },
  { key: 'view_waveform', section: 'View', label: 'Waveform' },
  { key: 'view_dashboard', section: 'View', label: 'Dashboard' },
  { key: 'toggle_dark', section: 'View', label: 'Toggle Dark Mode' },
  { key: 'add_board', section: 'Add', label: 'Board' },
  { key: 'add_track', section: 'Add', label: 'Track' },
  { key: 'add_char', section: 'Add', label: 'Character' },
  { key: 'add_location', section: 'Add', label: 'Location' },
  { key: 'add_pp', section: 'Add', label: 'Plant & Payoff' },
  { key: 'add_sq', section: 'Add', label: 'Story Question' },
  { key: 'add_kn', section: 'Add', label: 'Story Knowledge' },
  { key: 'add_beat_before', section: 'Add', label: 'Beat Card Before' },
  { key: 'add_beat_after', section: 'Add', label: 'Beat Card After' },
  { key: 'add_beat_to_stack', section: 'Add', label: 'Add to Stack' },
  { key: 'char_profiles', section: 'Characters', label: 'Profiles' },
  { key: 'char_cmm_matrix', section: 'Characters', label: 'Conflicts & Connections' },
  { key: 'char_cmm_tree', section: 'Characters', label: 'Character Map' },
  { key: 'nav_planner', section: 'Navigate', label: 'Scene Planner' },
  { key: 'nav_atlas', section: 'Navigate', label: 'Story Atlas' },
  { key: 'nav_clinic', section: 'Navigate', label: 'The Clinic' },
  { key: 'nav_index', section: 'Navigate', label: 'Index' },
  { key: 'file_export', section: 'File', label: 'Export' },
  { key: 'help_probe', section: 'Help', label: 'Probe Search' },
];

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
