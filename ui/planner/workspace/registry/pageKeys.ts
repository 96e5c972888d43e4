// The planner page's own keys (with ⌘ on macOS, Ctrl elsewhere) and the command each runs.

export interface PageKey {
  /** The key, lower case. */
  key: string;
  /** Whether Shift must be held (true) or must not be (false); absent: either. */
  shift?: boolean;
  command: string;
  /** Left alone while the writer types in a field, where the key has its usual meaning. */
  notWhileTyping?: boolean;
  /**
   * In the desktop host the native menu's accelerator raises the menu event for this key
   * itself; handling the key here as well would run the command twice.
   */
  nativeInHost?: boolean;
}

// ⌘K is the page's own even in the host: the probe's menu item has no accelerator by default
// (and opening the probe twice is harmless when a writer gives it one).
export const PAGE_KEYS: readonly PageKey[] = [
  { key: 's', shift: false, command: 'save', nativeInHost: true },
  { key: 's', shift: true, command: 'save-as', nativeInHost: true },
  { key: 'o', shift: false, command: 'open', nativeInHost: true },
  { key: 'd', shift: true, command: 'toggle-theme', nativeInHost: true },
  { key: 'k', command: 'probe-search', notWhileTyping: true },
  { key: 'z', shift: false, command: 'undo', notWhileTyping: true },
];

export interface KeyPress {
  key: string;
  metaKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

export interface KeyContext {
  /** Running inside the desktop host, with its native menu. */
  hosted: boolean;
  /** The key went to a text field or an editable element. */
  typing: boolean;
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
  if (bound.nativeInHost && context.hosted) return null;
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
