// The planner page's own keys (with ⌘ on macOS, Ctrl elsewhere) and the command each runs.
import { invoke, isHosted } from '../../../platform/host';
import { SHORTCUTS_CHANGED_EVENT } from '../../../platform/hostCommands';
import type { ShortcutsConfig } from '../../../platform/hostCommands';
import type { KeyPress } from '../../aids';

export interface PageKey {
  /** The key, lower case. */
  key: string;
  /** Whether Shift must be held (true) or must not be (false); absent: either. */
  shift?: boolean;
  command: string;
  /** Left alone while the writer types in a field, where the key has its usual meaning. */
  notWhileTyping?: boolean;
}

export const PAGE_KEYS: readonly PageKey[] = [
  { key: 's', shift: false, command: 'save' },
  { key: 's', shift: true, command: 'save-as' },
  { key: 'o', shift: false, command: 'open' },
  { key: 'd', shift: true, command: 'toggle-theme' },
  { key: 'k', command: 'probe-search', notWhileTyping: true },
  { key: 'z', shift: false, command: 'undo', notWhileTyping: true },
];

/** A key with ⌘/Ctrl that an item of the host's native menu holds as its accelerator. */
export interface MenuKey {
  /** The key, lower case. */
  key: string;
  shift: boolean;
}

/** The accelerators of the menu items that are not configurable (Save, Save As, Open). */
const FIXED_MENU_ACCELERATORS = ['CmdOrCtrl+S', 'CmdOrCtrl+Shift+S', 'CmdOrCtrl+O'];

const PRIMARY_MODIFIERS = new Set([
  'cmdorctrl',
  'commandorcontrol',
  'ctrl',
  'control',
  'cmd',
  'command',
  'meta',
  'super',
]);

/** The page key an accelerator string stands for; null for one without ⌘/Ctrl or with Alt. */
export function menuKeyOf(accelerator: string): MenuKey | null {
  const parts = accelerator.split('+').map((part) => part.trim().toLowerCase());
  const key = parts.pop();
  if (!key || parts.includes('alt') || parts.includes('option')) return null;
  if (!parts.some((part) => PRIMARY_MODIFIERS.has(part))) return null;
  return { key, shift: parts.includes('shift') };
}

/**
 * The keys the native menu holds with these shortcuts: the fixed items' and every configured
 * accelerator. With no shortcuts known (not read yet, or the read failed) only the fixed ones.
 */
export function menuHeldKeys(shortcuts: ShortcutsConfig | null): MenuKey[] {
  const configured = shortcuts
    ? Object.entries(shortcuts)
        .filter(([name]) => name !== 'version')
        .map(([, value]) => value)
    : [];
  return [...FIXED_MENU_ACCELERATORS, ...configured]
    .filter((value): value is string => typeof value === 'string')
    .map(menuKeyOf)
    .filter((key): key is MenuKey => key !== null);
}

export type { KeyPress };

export interface KeyContext {
  /** Running inside the desktop host, with its native menu. */
  hosted: boolean;
  /** The key went to a text field or an editable element. */
  typing: boolean;
  /** In the host, the keys its menu holds; absent: those last read from the host. */
  menuKeys?: readonly MenuKey[];
}

let heldKeys: readonly MenuKey[] = menuHeldKeys(null);

/**
 * In the host, reads the menu's shortcuts now and follows every change the page makes to them;
 * returns the function that stops following.
 */
export function followMenuShortcuts(): () => void {
  if (!isHosted()) return () => undefined;
  let following = true;
  invoke('get_shortcuts', {})
    .then((shortcuts) => {
      if (following) heldKeys = menuHeldKeys(shortcuts);
    })
    .catch(() => undefined);
  const onChange = (event: Event) => {
    const shortcuts = (event as CustomEvent<unknown>).detail;
    if (shortcuts && typeof shortcuts === 'object') {
      heldKeys = menuHeldKeys(shortcuts as ShortcutsConfig);
    }
  };
  window.addEventListener(SHORTCUTS_CHANGED_EVENT, onChange);
  return () => {
    following = false;
    window.removeEventListener(SHORTCUTS_CHANGED_EVENT, onChange);
  };
}

/** The page key a press is, or null when the page leaves the press alone. */
export function pageKeyFor(
  press: KeyPress,
  context: KeyContext,
  keys: readonly PageKey[] = PAGE_KEYS,
): PageKey | null {
  if (!(press.metaKey || press.ctrlKey) || press.altKey) return null;
  const key = press.key.toLowerCase();
  const bound = keys.find(
    (entry) => entry.key === key && (entry.shift === undefined || entry.shift === press.shiftKey),
  );
  if (!bound) return null;
  // A key a menu item holds raises that item's event itself; handling it here as well would run
  // a command twice. A key no item holds is the page's, or it would do nothing at all.
  const menuKeys = context.menuKeys ?? heldKeys;
  if (
    context.hosted &&
    menuKeys.some((held) => held.key === key && held.shift === press.shiftKey)
  ) {
    return null;
  }
  if (bound.notWhileTyping && context.typing) return null;
  return bound;
}

/** True while the writer types in a field, where page shortcuts must not fire. */
export function typingInField(target: EventTarget | null): boolean {
  const element = target as HTMLElement | null;
  if (!element) return false;
  return (
    element.isContentEditable ||
    element.tagName === 'INPUT' ||
    element.tagName === 'TEXTAREA' ||
    element.tagName === 'SELECT'
  );
}
