// What the rest of the interface uses of the writing aids: the Keyboard Shortcuts dialog and its
// rows.
export { ShortcutsDialog, SHORTCUT_ROWS } from './shortcuts';
export type { KeyPress } from './shortcuts';
