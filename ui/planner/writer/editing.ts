// Edits of the editing surface made as the browser's own editing commands, so ⌘Z steps back
// through each of them like through typed text, and the key map that runs them.
import { filterPastedHtml } from '../../platform/safeHtml';
import {
  cycleScriptClass,
  doubleQuoteFor,
  scriptClassOf,
  SCRIPT_KEYS,
  toggledScriptClass,
} from './logic/typing';
import type { ScriptClass } from './logic/typing';

/** Runs one editing command on the focused surface. */
export function exec(command: string, value?: string): void {
  document.execCommand(command, false, value);
}

export type BlockKind = 'p' | 'h1' | 'h2' | 'h3';

export function setBlock(kind: BlockKind): void {
  exec('formatBlock', kind);
}

/** The top-level block of the surface that holds the caret. */
export function caretBlock(surface: HTMLElement): HTMLElement | null {
  const selection = window.getSelection();
  let node: Node | null = selection?.anchorNode ?? null;
  if (!node || !surface.contains(node)) return null;
  while (node && node.parentNode !== surface) node = node.parentNode;
  if (!node) return null;
  if (node.nodeType === Node.ELEMENT_NODE) return node as HTMLElement;
  // Bare text at the top level: give it a paragraph so it can carry a role.
  exec('formatBlock', 'p');
  return caretBlock(surface);
}

/** Gives the caret's block a screenplay role (replacing any class it had), or none. */
export function setScriptClass(surface: HTMLElement, role: ScriptClass | null): void {
  const block = caretBlock(surface);
  if (!block) return;
  if (role) block.className = role;
  else block.removeAttribute('class');
  surface.dispatchEvent(new Event('input', { bubbles: true }));
}

export function toggleScriptRole(surface: HTMLElement, role: ScriptClass): void {
  const block = caretBlock(surface);
  if (!block) return;
  setScriptClass(surface, toggledScriptClass(scriptClassOf(block.className), role));
}

export function cycleScriptRole(surface: HTMLElement, backwards: boolean): void {
  const block = caretBlock(surface);
  if (!block) return;
  setScriptClass(surface, cycleScriptClass(scriptClassOf(block.className), backwards));
}

/** The text of the caret's top-level block before the caret. */
function textBeforeCaret(surface: HTMLElement): string {
  const selection = window.getSelection();
  if (!selection || selection.rangeCount === 0) return '';
  const caret = selection.getRangeAt(0);
  let block: Node | null = caret.startContainer;
  while (block && block.parentNode !== surface && block !== surface) block = block.parentNode;
  if (!block) return '';
  const range = document.createRange();
  range.setStart(block === surface ? surface : block, 0);
  range.setEnd(caret.startContainer, caret.startOffset);
  return range.toString();
}

/** A second hyphen: both become an em dash, as one step back for ⌘Z. */
function typeDash(): boolean {
  const selection = window.getSelection();
  if (!selection || !selection.isCollapsed || selection.rangeCount === 0) return false;
  const { startContainer, startOffset } = selection.getRangeAt(0);
  if (startContainer.nodeType !== Node.TEXT_NODE || startOffset === 0) return false;
  if (startContainer.nodeValue?.[startOffset - 1] !== '-') return false;
  selection.modify('extend', 'backward', 'character');
  exec('insertText', '—');
  return true;
}

/** A double quote, opening or closing by what stands before it. */
function typeQuote(surface: HTMLElement): void {
  exec('insertText', doubleQuoteFor(textBeforeCaret(surface)));
}

/** Clipboard or dropped content: filtered rich text, else the plain text. */
export function insertTransfer(data: DataTransfer): void {
  const html = data.getData('text/html');
  if (html) {
    const filtered = filterPastedHtml(html);
    if (filtered) exec('insertHTML', filtered);
    return;
  }
  const text = data.getData('text/plain');
  if (text) exec('insertText', text);
}

export interface KeyActions {
  scriptMode: boolean;
  smartQuotes: boolean;
  toggleFind(): void;
  toggleBook(): void;
  toggleScript(): void;
}

const BLOCK_KEYS: Record<string, BlockKind> = {
  Digit0: 'p',
  Digit1: 'h2',
  Digit2: 'h3',
  Digit3: 'h1',
};

const ALIGN_KEYS: Record<string, string> = {
  KeyL: 'justifyLeft',
  KeyE: 'justifyCenter',
  KeyR: 'justifyRight',
};

/**
 * The writer's key map, read by physical key (⌘⇧1 types "!" on most layouts). Returns whether
 * the key was the writer's.
 */
export function handleEditorKey(
  event: KeyboardEvent,
  surface: HTMLElement,
  actions: KeyActions,
): boolean {
  const command = event.metaKey || event.ctrlKey;
  const { shiftKey: shift, altKey: alt, code } = event;
  if (command && !alt && !shift && (code === 'KeyB' || code === 'KeyI' || code === 'KeyU')) {
    exec(code === 'KeyB' ? 'bold' : code === 'KeyI' ? 'italic' : 'underline');
    return true;
  }
  if (command && shift && !alt && ALIGN_KEYS[code]) {
    exec(ALIGN_KEYS[code]);
    return true;
  }
  if (command && alt && !shift && BLOCK_KEYS[code]) {
    setBlock(BLOCK_KEYS[code]);
    return true;
  }
  if (command && !alt && !shift && code === 'KeyF') {
    actions.toggleFind();
    return true;
  }
  if (!command && alt && shift && code === 'KeyB') {
    actions.toggleBook();
    return true;
  }
  if (!command && alt && shift && code === 'KeyS') {
    actions.toggleScript();
    return true;
  }
  if (actions.scriptMode) {
    const digit = /^Digit([1-6])$/.exec(code);
    if (command && shift && !alt && digit) {
      toggleScriptRole(surface, SCRIPT_KEYS[Number(digit[1]) - 1]);
      return true;
    }
    if (event.key === 'Tab' && !command && !alt) {
      cycleScriptRole(surface, shift);
      return true;
    }
  }
  if (command || alt) return false;
  if (event.key === '-' && typeDash()) return true;
  if (event.key === '"' && actions.smartQuotes) {
    typeQuote(surface);
    return true;
  }
  return false;
}
