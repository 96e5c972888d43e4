// The small decisions the editor makes as the writer types: which double quote, which script
// role comes next.

/** The screenplay roles in the order Tab walks them; null is a block without a role. */
export const SCRIPT_CYCLE = [null, 's-slug', 's-action', 's-char', 's-dial', 's-paren', 's-trans'];

export type ScriptClass = 's-slug' | 's-action' | 's-char' | 's-dial' | 's-paren' | 's-trans';

/** The role ⌘⇧1 … ⌘⇧6 sets. */
export const SCRIPT_KEYS: readonly ScriptClass[] = [
  's-slug',
  's-action',
  's-char',
  's-dial',
  's-paren',
  's-trans',
];

const OPENS_AFTER = new Set(['(', '[', '{', '‘', '’', "'", '“', '”', '"']);

/**
 * The quote a double-quote key types, given the text of the block before the caret: opening at
 * the start, after white space or after an opening bracket or another quote; closing otherwise.
 */
export function doubleQuoteFor(before: string): '“' | '”' {
  if (before === '') return '“';
  const last = before[before.length - 1];
  return /\s/.test(last) || OPENS_AFTER.has(last) ? '“' : '”';
}

/** The role after `current` in the Tab cycle (or before it, with Shift), wrapping. */
export function cycleScriptClass(current: string | null, backwards: boolean): ScriptClass | null {
  const at = Math.max(0, SCRIPT_CYCLE.indexOf(current));
  const step = backwards ? SCRIPT_CYCLE.length - 1 : 1;
  return SCRIPT_CYCLE[(at + step) % SCRIPT_CYCLE.length] as ScriptClass | null;
}

/** What ⌘⇧n leaves on a block: the role, or none when the block had that role already. */
export function toggledScriptClass(
  current: string | null,
  chosen: ScriptClass,
): ScriptClass | null {
  return current === chosen ? null : chosen;
}

/** The block's role among its classes, if it has one. */
export function scriptClassOf(className: string): ScriptClass | null {
  const found = className.split(/\s+/).find((token) => SCRIPT_KEYS.includes(token as ScriptClass));
  return (found as ScriptClass | undefined) ?? null;
}
