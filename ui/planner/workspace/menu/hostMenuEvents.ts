// Every menu event the host raises for the planner page ("host-…" on the window, with an
// optional string detail) and the command it runs. The host's own list is
// host/src/menu/MenuEvents.cpp; a unit test keeps the two in step.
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

/** Runs commands by id; the page's command registry. */
export interface CommandRunner {
  run(id: string, detail?: string): boolean;
}

/**
 * Listens for every planner menu event on `target` while the page is shown and runs its command
 * (nothing when no feature has registered it or it is not enabled now); returns the function
 * that stops. Meanwhile the page's keys follow the menu's shortcuts, so a key the menu holds
 * is left to it and no other.
 */
export function listenToHostMenu(
  commands: CommandRunner,
  target: EventTarget = window,
): () => void {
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
  return () => stops.forEach((stop) => stop());
}
