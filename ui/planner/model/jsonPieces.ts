// JSON text made a piece at a time: joined, the pieces are exactly what
// JSON.stringify(value, null, 2) returns, but a long document can be serialised between other
// work and handed on while it is being made.

const INDENT = '  ';

/**
 * Containers nested this deep are stringified whole. A document's per-slot arrays sit at depth
 * three (document, boards, board, array), so each slot's entry becomes one small piece.
 */
export const SPLIT_DEPTH = 4;

type Container = Record<string, unknown> | unknown[];

/** What JSON.stringify serialises in place of `value`: the result of its toJSON, if it has one. */
function jsonValue(value: unknown, key: string): unknown {
  if (typeof value === 'object' && value !== null) {
    const toJSON = (value as { toJSON?: unknown }).toJSON;
    if (typeof toJSON === 'function') return toJSON.call(value, key) as unknown;
  }
  return value;
}

/** Arrays and plain records; boxed primitives are serialised as the primitives they hold. */
function isContainer(value: unknown): value is Container {
  return (
    typeof value === 'object' &&
    value !== null &&
    !(value instanceof Number) &&
    !(value instanceof String) &&
    !(value instanceof Boolean)
  );
}

/** A value stringified whole, its lines indented to sit at `depth`; undefined when it has no JSON. */
function wholeText(value: unknown, depth: number): string | undefined {
  const text = JSON.stringify(value, null, INDENT) as string | undefined;
  if (text === undefined || depth === 0 || !text.includes('\n')) return text;
  // Newlines inside strings are escaped, so every newline here is between lines.
  return text.replace(/\n/g, `\n${INDENT.repeat(depth)}`);
}

/**
 * One array element or record member: `head` (the comma or bracket, indentation and key) and its
 * value. Returns false when a record member is left out, as JSON.stringify leaves out members
 * whose value has no JSON form (undefined, functions, symbols); in arrays those become null.
 */
function* member(
  head: string,
  key: string,
  raw: unknown,
  depth: number,
  inArray: boolean,
  splitDepth: number,
): Generator<string, boolean> {
  const value = jsonValue(raw, key);
  if (isContainer(value) && depth < splitDepth) {
    yield head;
    yield* containerPieces(value, depth, splitDepth);
    return true;
  }
  // Stringifying `raw` rather than `value` lets JSON.stringify apply toJSON itself, once.
  const text = wholeText(raw, depth);
  if (text === undefined) {
    if (!inArray) return false;
    yield `${head}null`;
    return true;
  }
  yield head + text;
  return true;
}

function* containerPieces(value: Container, depth: number, splitDepth: number): Generator<string> {
  const inner = `\n${INDENT.repeat(depth + 1)}`;
  const close = `\n${INDENT.repeat(depth)}`;
  if (Array.isArray(value)) {
    if (value.length === 0) {
      yield '[]';
      return;
    }
    for (let i = 0; i < value.length; i += 1) {
      const head = (i === 0 ? '[' : ',') + inner;
      yield* member(head, String(i), value[i], depth + 1, true, splitDepth);
    }
    yield `${close}]`;
    return;
  }
  let empty = true;
  for (const key of Object.keys(value)) {
    const head = `${empty ? '{' : ','}${inner}${JSON.stringify(key)}: `;
    if (yield* member(head, key, value[key], depth + 1, false, splitDepth)) empty = false;
  }
  yield empty ? '{}' : `${close}}`;
}

/**
 * The JSON text of `value` with two-space indentation, in pieces. The value must not change
 * until the pieces have been read: they are made as they are asked for.
 */
export function* jsonPieces(value: object, splitDepth = SPLIT_DEPTH): Generator<string> {
  const root = jsonValue(value, '');
  if (isContainer(root) && splitDepth > 0) {
    yield* containerPieces(root, 0, splitDepth);
    return;
  }
  const text = wholeText(value, 0);
  if (text !== undefined) yield text;
}
