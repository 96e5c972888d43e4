// Every menu event the host raises for the planner page ("host-…" on the window, with an
// optional string detail) and the command it runs. The host's own list is
// host/src/menu/MenuEvents.cpp; a unit test keeps the two in step.
import { invoke, isHosted } from '../../../platform/host';
import { TOUR_DEMO_TITLE } from '../demos/demoIndex';
import { panelCommand, quickAddCommand } from '../registry/commandIds';
import { followMenuShortcuts } from '../registry/pageKeys';

export interface MenuRoute {
  command: string;
  /** A detail the event always carries to its command; absent: the event's own detail. */
  detail?: string;
}

const to = (command: string, detail?: string): MenuRoute =>
  detail === undefined ? { command } : { command, detail };

export const HOST_MENU_EVENTS: Readonly<Record<string, MenuRoute>> = {
  'host-file-new': to('new-project'),
  'host-file-open': to('open'),
  'host-file-import': to('import'),
  'host-file-save': to('save'),
  'host-file-save-as': to('save-as'),
  'host-file-save-collab': to('save-collab'),
  'host-file-merge': to('merge'),
  'host-file-export': to('export'),
  'host-file-bible': to('story-bible'),
  'host-file-close': to('close-project'),
  'host-sign-out': to('sign-out'),
  'host-toggle-dark-mode': to('toggle-theme'),
  'host-demo-glass-key': to('load-demo', TOUR_DEMO_TITLE),
  'host-demo-1984': to('load-demo', '1984'),
  'host-demo-hamlet': to('load-demo', 'Hamlet'),
  'host-demo-oz': to('load-demo', 'The Wizard of Oz'),
  'host-tour': to('start-tour'),
  'host-snapshots': to('snapshots'),
  'host-history': to('history'),
  'host-clear-track': to('clear-track'),
  'host-clear-all': to('clear-all'),
  'host-tmpl-structures': to('templates', 'structure'),
  'host-tmpl-scene': to('templates', 'scene'),
  'host-tmpl-tropes': to('templates', 'trope'),
  'host-tmpl-save': to('template-save'),
  'host-probe-search': to('probe-search'),
  'host-edit-shortcuts': to('edit-shortcuts'),
  'host-view-locations': to(panelCommand('location')),
  'host-view-sq': to(panelCommand('sq')),
  'host-view-kn': to(panelCommand('kn')),
  'host-view-timeline': to(panelCommand('timeline')),
  'host-view-pp': to(panelCommand('pp')),
  'host-view-wc': to('word-count'),
  'host-view-notes': to('notes'),
  'host-view-pomodoro': to('sprint-timer'),
  'host-view-starter-beats': to('starter-bar'),
  'host-view-compact': to('compact-cards'),
  'host-view-waveform': to('waveform'),
  'host-add-track': to('add-track'),
  'host-add-character': to(quickAddCommand('character')),
  'host-add-location': to(quickAddCommand('location')),
  'host-add-pp': to(quickAddCommand('pp')),
  'host-add-sq': to(quickAddCommand('sq')),
  'host-add-kn': to(quickAddCommand('kn')),
  'host-add-beat-before': to('add-beat', 'before'),
  'host-add-beat-after': to('add-beat', 'after'),
  'host-add-beat-to-stack': to('add-beat', 'to-stack'),
  'host-char-profiles': to(panelCommand('char')),
  'host-char-profiles-full': to('char-profiles-full'),
  'host-cmm-matrix': to('motivation-matrix', 'matrix'),
  'host-cmm-perceptions': to('motivation-matrix', 'focus'),
  'host-cmm-tree': to('motivation-matrix', 'tree'),
  'host-set-language': to('set-language'),
};

/**
 * The host's planner-only menu items and the event each raises (host/src/menu/MenuTree.cpp and
 * MenuEvents.cpp; a unit test keeps them in step). The host enables one only while the page
 * says a command can perform it.
 */
export const PLANNER_MENU_ITEMS: Readonly<Record<string, string>> = {
  'file-close': 'host-file-close',
  'file-import': 'host-file-import',
  'file-save': 'host-file-save',
  'file-save-as': 'host-file-save-as',
  'file-save-collab': 'host-file-save-collab',
  'file-merge': 'host-file-merge',
  'file-export': 'host-file-export',
  'file-story-bible': 'host-file-bible',
  'file-tour': 'host-tour',
  'tmpl-structures': 'host-tmpl-structures',
  'tmpl-scene': 'host-tmpl-scene',
  'tmpl-tropes': 'host-tmpl-tropes',
  'tmpl-save': 'host-tmpl-save',
  'demo-glass-key': 'host-demo-glass-key',
  'demo-1984': 'host-demo-1984',
  'demo-hamlet': 'host-demo-hamlet',
  'demo-oz': 'host-demo-oz',
  'file-snapshots': 'host-snapshots',
  'file-history': 'host-history',
  'file-clear-track': 'host-clear-track',
  'file-clear-all': 'host-clear-all',
  'add-beat-before': 'host-add-beat-before',
  'add-beat-after': 'host-add-beat-after',
  'add-beat-to-stack': 'host-add-beat-to-stack',
  'add-track': 'host-add-track',
  'add-character': 'host-add-character',
  'add-location': 'host-add-location',
  'add-pp': 'host-add-pp',
  'add-sq': 'host-add-sq',
  'add-kn': 'host-add-kn',
  'view-locations': 'host-view-locations',
  'view-sq': 'host-view-sq',
  'view-kn': 'host-view-kn',
  'view-pp': 'host-view-pp',
  'view-timeline': 'host-view-timeline',
  'view-wc': 'host-view-wc',
  'view-notes': 'host-view-notes',
  'view-pomodoro': 'host-view-pomodoro',
  'view-starter-beats': 'host-view-starter-beats',
  'view-compact': 'host-view-compact',
  'view-waveform': 'host-view-waveform',
  'view-dashboard': 'host-navigate',
  'char-profiles': 'host-char-profiles',
  'char-profiles-full': 'host-char-profiles-full',
  'char-cmm-matrix': 'host-cmm-matrix',
  'char-cmm-perceptions': 'host-cmm-perceptions',
  'char-cmm-tree': 'host-cmm-tree',
  'help-probe': 'host-probe-search',
};

/** Runs commands by id; the page's command registry. */
export interface CommandRunner {
  run(id: string, detail?: string): boolean;
}

/** The registry as the menu sees it: what runs, what is enabled and when that may change. */
export interface MenuCommands extends CommandRunner {
  isEnabled(id: string): boolean;
  watchEnabled(listener: () => void): () => void;
}

/**
 * The planner-only menu items a command performs now: its event's command is registered and
 * enabled. A route ("host-navigate") is the shell's and always performed.
 */
export function availableMenuItems(commands: Pick<MenuCommands, 'isEnabled'>): string[] {
  return Object.entries(PLANNER_MENU_ITEMS)
    .filter(([, event]) => {
      if (event === 'host-navigate') return true;
      const route = HOST_MENU_EVENTS[event];
      return route !== undefined && commands.isEnabled(route.command);
    })
    .map(([item]) => item);
}

/** Registrations come in bursts as the page draws; one call to the host for each burst. */
const AVAILABILITY_DEBOUNCE_MS = 50;

/**
 * Tells the host which planner-only items the page can perform, and again each time that
 * changes (a registration, or the page state a `when` reads); returns the function that stops.
 */
export function followMenuAvailability(
  commands: MenuCommands,
  send: (ids: string[]) => void = (ids) =>
    void invoke('set_planner_commands', { ids }).catch(() => undefined),
): () => void {
  let sent: string | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  const flush = () => {
    timer = null;
    const ids = availableMenuItems(commands);
    const key = ids.join('\n');
    if (key === sent) return;
    sent = key;
    send(ids);
  };
  const schedule = () => {
    if (timer === null) timer = setTimeout(flush, AVAILABILITY_DEBOUNCE_MS);
  };
  const stop = commands.watchEnabled(schedule);
  schedule();
  return () => {
    stop();
    if (timer !== null) clearTimeout(timer);
  };
}

/**
 * Listens for every planner menu event on `target` while the page is shown and runs its command
 * (nothing when no feature has registered it or it is not enabled now); returns the function
 * that stops. Meanwhile the page's keys follow the menu's shortcuts, so a key the menu holds
 * is left to it and no other, and the host is told which planner items the page can perform.
 */
export function listenToHostMenu(commands: MenuCommands, target: EventTarget = window): () => void {
  const stops = Object.entries(HOST_MENU_EVENTS).map(([name, route]) => {
    const listener = (event: Event) => {
      const detail = (event as CustomEvent<unknown>).detail;
      commands.run(
        route.command,
        route.detail ?? (typeof detail === 'string' ? detail : undefined),
      );
    };
    target.addEventListener(name, listener);
    return () => target.removeEventListener(name, listener);
  });
  stops.push(followMenuShortcuts());
  if (isHosted()) stops.push(followMenuAvailability(commands));
  return () => stops.forEach((stop) => stop());
}
