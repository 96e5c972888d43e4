// The bridge's commands are one table on each side: the host's (host/src/commands/CommandTable.cpp)
// and the page's (`HostCommands`). This compares the two, so neither can gain a command alone.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

const read = (path: string): string =>
  readFileSync(fileURLToPath(new URL(path, import.meta.url)), 'utf8');

/** The command names of the host's table: an entry's name is followed by its argument list. */
function hostCommandNames(source: string): string[] {
  return [...source.matchAll(/\{QStringLiteral\("(\w+)"\),\s*\{/g)].map((match) => match[1]);
}

/** The command names of the page's `HostCommands` interface. */
function pageCommandNames(source: string): string[] {
  const start = source.indexOf('export interface HostCommands {');
  const body = source.slice(start, source.indexOf('\n}', start));
  return [...body.matchAll(/^ {2}(\w+): \{/gm)].map((match) => match[1]);
}

/** What one list has that the other lacks, as a sentence; null when they agree. */
function commandListsDiffer(host: string[], page: string[]): string | null {
  const onlyHost = host.filter((name) => !page.includes(name));
  const onlyPage = page.filter((name) => !host.includes(name));
  if (onlyHost.length === 0 && onlyPage.length === 0) return null;
  return [
    onlyHost.length > 0 ? `only the host has: ${onlyHost.join(', ')}` : '',
    onlyPage.length > 0 ? `only the page has: ${onlyPage.join(', ')}` : '',
  ]
    .filter(Boolean)
    .join('; ');
}

describe('the bridge command tables', () => {
  it('the host and the page name the same commands', () => {
    const host = hostCommandNames(read('../../host/src/commands/CommandTable.cpp'));
    const page = pageCommandNames(read('./hostCommands.ts'));
    expect(host.length).toBeGreaterThan(10);
    expect(commandListsDiffer(host, page)).toBeNull();
  });

  it('a command added on one side only is named', () => {
    const table = `
      {QStringLiteral("enforce_min_width"),
       {{QStringLiteral("width"), U32}},
       &h::enforceMinWidth},
      {QStringLiteral("get_shortcuts"), {}, &h::getShortcuts},`;
    const page = `export interface HostCommands {
  enforce_min_width: { args: { width: number }; result: null };
  get_shortcuts: { args: Record<string, never>; result: ShortcutsConfig };
  fs_exists: { args: { path: string }; result: boolean };
}`;
    expect(hostCommandNames(table)).toEqual(['enforce_min_width', 'get_shortcuts']);
    expect(commandListsDiffer(hostCommandNames(table), pageCommandNames(page))).toBe(
      'only the page has: fs_exists',
    );
    expect(commandListsDiffer(['a', 'b'], ['a'])).toBe('only the host has: b');
  });
});
