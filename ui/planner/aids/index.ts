// What the rest of the interface uses of the writing aids: the Keyboard Shortcuts dialog.
export { ShortcutsDialog } from './shortcuts';
