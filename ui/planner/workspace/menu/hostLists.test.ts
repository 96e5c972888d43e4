// The host's menu tables and the page's, read from their sources and compared: a menu event,
// a configurable accelerator or a dialog row added on one side only fails here, by name.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { SHORTCUT_ROWS } from '../../aids';
import {
  listDifferences,
  parseItemEvents,
  parseMenuEvents,
  parseMenuTree,
  parsePlannerOnlyItems,
  parseShortcutKeys,
} from './hostLists';
import { HOST_MENU_EVENTS, PLANNER_MENU_ITEMS } from './hostMenuEvents';

const hostSource = (name: string) =>
  readFileSync(
    fileURLToPath(new URL(`../../../../host/src/menu/${name}`, import.meta.url)),
    'utf8',
  );

/** Menu events the shell answers on every page, not the planner's registry. */
const SHELL_MENU_EVENTS = ['host-navigate'];

describe('listDifferences', () => {
  const host = { where: 'the host', entries: ['host-a', 'host-b'] };
  const page = { where: 'the page', entries: ['host-b', 'host-a'] };

  it.each([
    ['agree in any order', host, page, []],
    [
      'the host gains an entry',
      { ...host, entries: [...host.entries, 'host-c'] },
      page,
      ['host-c: in the host, missing from the page'],
    ],
    [
      'the page gains an entry',
      host,
      { ...page, entries: [...page.entries, 'host-c'] },
      ['host-c: in the page, missing from the host'],
    ],
    [
      'each side has one the other lacks',
      { ...host, entries: ['host-a', 'host-x'] },
      { ...page, entries: ['host-a', 'host-y'] },
      ['host-x: in the host, missing from the page', 'host-y: in the page, missing from the host'],
    ],
  ])('%s', (_case, a, b, expected) => {
    expect(listDifferences(a, b)).toEqual(expected);
  });
});

describe('reading the host tables', () => {
  it('finds items in their top-level menu, past nested submenus', () => {
    const source = `
      MenuEntry item(const char* id, const char* label, bool plannerOnly = false) { return {}; }
      std::vector<MenuEntry> buildTree() {
        return {
          submenu("File", {
            item("file-new", "New Project", false, "CmdOrCtrl+N"),
            submenu("Templates", { planner("tmpl-save", "Save as Template") }),
            planner("file-export", "Export…", "file_export"),
          }),
          submenu("Help", { item("nav-help", "Help") }),
        };
      }`;
    expect(parseMenuTree(source)).toEqual([
      { id: 'file-new', label: 'New Project', menu: 'File' },
      { id: 'tmpl-save', label: 'Save as Template', menu: 'File' },
      { id: 'file-export', label: 'Export…', menu: 'File' },
      { id: 'nav-help', label: 'Help', menu: 'Help' },
    ]);
  });
});

describe('the host and the page keep the same lists', () => {
  const menuItems = parseMenuTree(hostSource('MenuTree.cpp'));
  const shortcuts = parseShortcutKeys(hostSource('ShortcutsConfig.h'));

  it('every menu event the host raises is answered on the page, and no other', () => {
    expect(
      listDifferences(
        { where: 'MenuEvents.cpp', entries: parseMenuEvents(hostSource('MenuEvents.cpp')) },
        {
          where: "the planner's HOST_MENU_EVENTS (or the shell's)",
          entries: [...Object.keys(HOST_MENU_EVENTS), ...SHELL_MENU_EVENTS],
        },
      ),
    ).toEqual([]);
  });

  it('the page knows every planner-only item and the event it raises', () => {
    const plannerOnly = new Set(parsePlannerOnlyItems(hostSource('MenuTree.cpp')));
    const hostPairs = parseItemEvents(hostSource('MenuEvents.cpp')).filter((pair) =>
      plannerOnly.has(pair.split(' → ')[0]),
    );
    expect(plannerOnly.size).toBeGreaterThan(0);
    expect(
      listDifferences(
        { where: 'MenuTree.cpp with MenuEvents.cpp', entries: hostPairs },
        {
          where: 'PLANNER_MENU_ITEMS',
          entries: Object.entries(PLANNER_MENU_ITEMS).map(([item, event]) => `${item} → ${event}`),
        },
      ),
    ).toEqual([]);
  });

  it('the shortcuts dialog has a row for each configurable accelerator, named as its menu item', () => {
    // The bridge's ShortcutsConfig type and the dialog's rows are bound by the compiler; this
    // binds the rows to the host's table, and each row's section and label to its menu item.
    const byId = new Map(menuItems.map((item) => [item.id, item]));
    const hostRows = shortcuts.map(({ key, itemId }) => {
      const item = byId.get(itemId);
      const shown = item ? `${item.menu} › ${item.label.replace(/…$/, '')}` : `no item ${itemId}`;
      return `${key} → ${shown}`;
    });
    const pageRows = SHORTCUT_ROWS.map((row) => `${row.key} → ${row.section} › ${row.label}`);
    expect(
      listDifferences(
        { where: 'ShortcutsConfig.h with MenuTree.cpp', entries: hostRows },
        { where: 'shortcutRules.ts', entries: pageRows },
      ),
    ).toEqual([]);
  });
});
