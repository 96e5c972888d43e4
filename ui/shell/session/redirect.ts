// Where a page may send the writer after signing in, taken from its `redirect` query key. Only
// paths of this application pass: "//host" and "/\host" name another origin to a URL parser,
// and control characters are dropped by it, so "/\t/host" would become "//host".

function hasControlCharacter(text: string): boolean {
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    if (code < 0x20 || code === 0x7f) return true;
  }
  return false;
}

/** `value` when it is a path inside the application, otherwise the home page. */
export function safeRedirect(value: string | null | undefined): string {
  if (!value || value[0] !== '/' || value[1] === '/' || value[1] === '\\') return '/';
  return hasControlCharacter(value) ? '/' : value;
}
