// Reading the host's menu tables from their C++ source, and comparing a host list with the
// page's, so the page's tables are checked against the host's rather than kept by hand.

export interface HostMenuItem {
  id: string;
  label: string;
  /** The top-level menu the item is in ("File", "View"…). */
  menu: string;
}

/** Every item of host/src/menu/MenuTree.cpp, with its label and top-level menu. */
export function parseMenuTree(source: string): HostMenuItem[] {
  const items: HostMenuItem[] = [];
  // One label per open brace: a submenu's children open right after its label; other braces
  // (function bodies, the returned list) carry none.
  const open: Array<string | null> = [];
  let submenu: string | null = null;
  const tokens = /submenu\(\s*"([^"]*)"|\b(?:item|planner)\(\s*"([^"]+)",\s*"([^"]*)"|[{}]/g;
  for (const match of source.matchAll(tokens)) {
    const [token, submenuLabel, id, label] = match;
    if (submenuLabel !== undefined) {
      submenu = submenuLabel;
    } else if (id !== undefined) {
      items.push({ id, label, menu: open.find((entry) => entry !== null) ?? '' });
    } else if (token === '{') {
      open.push(submenu);
      submenu = null;
    } else {
      open.pop();
    }
  }
  return items;
}

/** Every event name host/src/menu/MenuEvents.cpp raises, once each. */
export function parseMenuEvents(source: string): string[] {
  const names = [...source.matchAll(/QStringLiteral\("(host-[\w-]+)"\)/g)].map((m) => m[1]);
  return [...new Set(names)];
}

/** The ids of MenuTree.cpp's planner-only items: `planner(…)`, or `item(…, true, …)`. */
export function parsePlannerOnlyItems(source: string): string[] {
  return [
    ...source.matchAll(/\bplanner\(\s*"([^"]+)"|\bitem\(\s*"([^"]+)",\s*"[^"]*",\s*true\b/g),
  ].map((match) => match[1] ?? match[2]);
}

/** MenuEvents.cpp's item → event pairs, as "item → event". */
export function parseItemEvents(source: string): string[] {
  return [
    ...source.matchAll(/\{QStringLiteral\("([\w-]+)"\),\s*\{?QStringLiteral\("(host-[\w-]+)"\)/g),
  ].map((match) => `${match[1]} → ${match[2]}`);
}

export interface HostShortcut {
  key: string;
  itemId: string;
}

/** The configurable accelerators of host/src/menu/ShortcutsConfig.h: field and menu item. */
export function parseShortcutKeys(source: string): HostShortcut[] {
  return [...source.matchAll(/\{"(\w+)",\s*"([\w-]+)",\s*"[^"]*"\}/g)].map((m) => ({
    key: m[1],
    itemId: m[2],
  }));
}

export interface NamedList {
  /** Where the list comes from, as the message should name it. */
  where: string;
  entries: readonly string[];
}

/** One line for every entry one list has and the other lacks; empty when they agree. */
export function listDifferences(a: NamedList, b: NamedList): string[] {
  const only = (from: NamedList, other: NamedList) => {
    const present = new Set(other.entries);
    return [...new Set(from.entries)]
      .filter((entry) => !present.has(entry))
      .sort()
      .map((entry) => `${entry}: in ${from.where}, missing from ${other.where}`);
  };
  return [...only(a, b), ...only(b, a)];
}
