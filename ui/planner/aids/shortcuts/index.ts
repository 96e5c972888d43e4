// The Keyboard Shortcuts dialog, opened by the planner page on "host-edit-shortcuts", and its
// rows (which the page's tests hold against the host's menu).
export { ShortcutsDialog } from './ShortcutsDialog';
export { SHORTCUT_ROWS } from './shortcutRules';
export type { KeyPress } from './shortcutRules';
