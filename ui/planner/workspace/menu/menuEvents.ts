// Every menu event the host raises while the planner is shown, and what the page does with it.
import { TOUR_DEMO_TITLE, demoIndexOf } from '../demos/demoIndex';
import type { PlannerFeature } from './laterFeatures';

/** What the page itself does; features not built here go to `later`. */
export interface MenuActions {
  newProject(): void;
  open(): void;
  save(): void;
  saveAs(): void;
  closeProject(): void;
  loadDemo(index: number): void;
  startTour(): void;
  toggleSnapshots(): void;
  clearTrack(): void;
  askClearAll(): void;
  addTrack(): void;
  editShortcuts(): void;
  toggleTheme(): void;
  signOut(): void;
  setLanguage(code: string): void;
  later(feature: PlannerFeature, detail?: string): void;
}

type Handler = (actions: MenuActions, detail: string | undefined) => void;

const demo =
  (title: string): Handler =>
  (a) => {
    const index = demoIndexOf(title);
    if (index >= 0) a.loadDemo(index);
  };

const later =
  (feature: PlannerFeature, fixed?: string): Handler =>
  (a, detail) =>
    a.later(feature, fixed ?? detail);

export const MENU_EVENTS: Readonly<Record<string, Handler>> = {
  'host-file-new': (a) => a.newProject(),
  'host-file-open': (a) => a.open(),
  'host-file-import': later('import'),
  'host-file-save': (a) => a.save(),
  'host-file-save-as': (a) => a.saveAs(),
  'host-file-save-collab': later('save-collab'),
  'host-file-merge': later('merge'),
  'host-file-export': later('export'),
  'host-file-bible': later('story-bible'),
  'host-file-close': (a) => a.closeProject(),
  'host-sign-out': (a) => a.signOut(),
  'host-toggle-dark-mode': (a) => a.toggleTheme(),
  'host-demo-glass-key': demo(TOUR_DEMO_TITLE),
  'host-demo-1984': demo('1984'),
  'host-demo-hamlet': demo('Hamlet'),
  'host-demo-oz': demo('The Wizard of Oz'),
  'host-tour': (a) => a.startTour(),
  'host-snapshots': (a) => a.toggleSnapshots(),
  'host-history': later('history'),
  'host-clear-track': (a) => a.clearTrack(),
  'host-clear-all': (a) => a.askClearAll(),
  'host-tmpl-structures': later('templates', 'structure'),
  'host-tmpl-scene': later('templates', 'scene'),
  'host-tmpl-tropes': later('templates', 'trope'),
  'host-tmpl-save': later('template-save'),
  'host-probe-search': later('probe-search'),
  'host-edit-shortcuts': (a) => a.editShortcuts(),
  'host-view-locations': later('side-panel', 'location'),
  'host-view-sq': later('side-panel', 'sq'),
  'host-view-kn': later('side-panel', 'kn'),
  'host-view-timeline': later('side-panel', 'timeline'),
  'host-view-pp': later('side-panel', 'pp'),
  'host-view-wc': later('word-count'),
  'host-view-notes': later('notes'),
  'host-view-pomodoro': later('sprint-timer'),
  'host-view-starter-beats': later('starter-bar'),
  'host-view-compact': later('compact-cards'),
  'host-view-waveform': later('waveform'),
  'host-add-track': (a) => a.addTrack(),
  'host-add-character': later('quick-add', 'character'),
  'host-add-location': later('quick-add', 'location'),
  'host-add-pp': later('quick-add', 'pp'),
  'host-add-sq': later('quick-add', 'sq'),
  'host-add-kn': later('quick-add', 'kn'),
  'host-add-beat-before': later('add-beat', 'before'),
  'host-add-beat-after': later('add-beat', 'after'),
  'host-add-beat-to-stack': later('add-beat', 'to-stack'),
  'host-char-profiles': later('side-panel', 'char'),
  'host-char-profiles-full': later('side-panel', 'char-full'),
  'host-cmm-matrix': later('motivation-matrix', 'matrix'),
  'host-cmm-perceptions': later('motivation-matrix', 'focus'),
  'host-cmm-tree': later('motivation-matrix', 'tree'),
  'host-set-language': (a, detail) => {
    if (detail) a.setLanguage(detail);
  },
};

/** Listen for every menu event while the page is shown; returns the function that stops. */
export function listenToMenu(actions: () => MenuActions): () => void {
  const listeners = Object.entries(MENU_EVENTS).map(([name, handler]) => {
    const listener = (event: Event) => {
      const detail = (event as CustomEvent<unknown>).detail;
      handler(actions(), typeof detail === 'string' ? detail : undefined);
    };
    window.addEventListener(name, listener);
    return () => window.removeEventListener(name, listener);
  });
  return () => listeners.forEach((stop) => stop());
}
