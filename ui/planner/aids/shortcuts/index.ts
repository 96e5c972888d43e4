// The Keyboard Shortcuts dialog, opened by the planner page on "host-edit-shortcuts".
export { ShortcutsDialog } from './ShortcutsDialog';
