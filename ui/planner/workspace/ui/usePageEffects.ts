// The planner page's bindings to the host and the window while it is shown: start-up, the
// menu's planner items, close interception, files from outside, menu events, keys and title.
import { useEffect, useRef } from 'react';
import { useNavigate } from 'react-router-dom';
import { invoke, isHosted } from '../../../platform/host';
import { HOST_CLOSE_REQUESTED_EVENT, HOST_DEEP_LINK_EVENT } from '../../../platform/hostCommands';
import { useTheme, useUser } from '../../../shell';
import { rememberSession, showPlanner } from '../commands/startup';
import { TOUR_DEMO_TITLE, demoIndexOf } from '../demos/demoIndex';
import { windowTitle } from '../logic/suggestedName';
import { requestLaterFeature } from '../menu/laterFeatures';
import { listenToMenu } from '../menu/menuEvents';
import type { MenuActions } from '../menu/menuEvents';
import { useWorkspace } from '../state/store';
import { startPersistence } from '../storage/persistence';
import { SPELL_LANGUAGE_KEY, storeText } from '../storage/workingStorage';
import type { PlannerServices } from './context';

const ignore = () => undefined;

/** True while the writer types in a field, where page shortcuts must not fire. */
function typingInField(target: EventTarget | null): boolean {
  const element = target as HTMLElement | null;
  if (!element) return false;
  return (
    element.isContentEditable ||
    element.tagName === 'INPUT' ||
    element.tagName === 'TEXTAREA' ||
    element.tagName === 'SELECT'
  );
}

function useMenuActions(services: PlannerServices): () => MenuActions {
  const { ws, files } = services;
  const { toggleTheme } = useTheme();
  const { logout } = useUser();
  const navigate = useNavigate();
  const latest = useRef({ toggleTheme, logout, navigate });
  latest.current = { toggleTheme, logout, navigate };

  const actions = useRef<MenuActions>({
    newProject: () => void files.newProject(),
    open: () => void files.open(),
    save: () => void files.save(),
    saveAs: () => void files.saveAs(),
    closeProject: () => void files.closeProject(),
    loadDemo: (index) => void files.loadDemo(index),
    startTour: () => {
      void files.loadDemo(demoIndexOf(TOUR_DEMO_TITLE)).then(() => {
        if (!ws.state.demo) return;
        ws.setMode('stack');
        requestLaterFeature('tour');
      });
    },
    toggleSnapshots: () => ws.toggleSnapshots(),
    clearTrack: () => ws.clearTrack(),
    askClearAll: () => {
      if (ws.state.open) ws.showDialog({ kind: 'clear-all' });
    },
    addTrack: () => {
      if (!requestLaterFeature('add-track')) ws.addTrack();
    },
    editShortcuts: () => ws.showDialog({ kind: 'shortcuts' }),
    toggleTheme: () => latest.current.toggleTheme(),
    signOut: () => {
      void latest.current.logout().then(() => latest.current.navigate('/login'));
    },
    setLanguage: (code) => {
      document.documentElement.lang = code;
      storeText(SPELL_LANGUAGE_KEY, code);
    },
    later: (feature, detail) => void requestLaterFeature(feature, detail),
  });
  return () => actions.current;
}

export function usePageEffects(services: PlannerServices): void {
  const { ws, files } = services;
  const menuActions = useMenuActions(services);

  useEffect(() => {
    const stopPersistence = startPersistence(ws.store);
    invoke('set_planner_menu_active', { active: true }).catch(ignore);
    invoke('window_intercept_close', { enabled: true }).catch(ignore);
    void showPlanner(ws, files);
    return () => {
      rememberSession(ws);
      stopPersistence();
      ws.dispose();
      invoke('set_planner_menu_active', { active: false }).catch(ignore);
      invoke('window_intercept_close', { enabled: false }).catch(ignore);
      if (ws.state.panels.length > 0) invoke('enforce_min_width', { width: 900 }).catch(ignore);
      invoke('window_set_title', { title: windowTitle(null) }).catch(ignore);
    };
  }, [ws, files]);

  useEffect(() => listenToMenu(menuActions), [menuActions]);

  useEffect(() => {
    const onClose = () => void files.requestWindowClose();
    const onDeepLink = (event: Event) => {
      const urls = (event as CustomEvent<unknown>).detail;
      if (Array.isArray(urls) && typeof urls[0] === 'string') void files.openFromUrl(urls[0]);
    };
    window.addEventListener(HOST_CLOSE_REQUESTED_EVENT, onClose);
    window.addEventListener(HOST_DEEP_LINK_EVENT, onDeepLink);
    return () => {
      window.removeEventListener(HOST_CLOSE_REQUESTED_EVENT, onClose);
      window.removeEventListener(HOST_DEEP_LINK_EVENT, onDeepLink);
    };
  }, [files]);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!(event.metaKey || event.ctrlKey) || event.altKey) return;
      const key = event.key.toLowerCase();
      const actions = menuActions();
      // In the desktop host these keys are the native menu's accelerators, which raise the
      // menu events themselves; handling them here as well would run each command twice.
      // ⌘K is the page's own: the probe's menu item has no accelerator by default (and opening
      // the probe twice is harmless when a writer gives it one).
      const nativeMenuKey = isHosted() && ['s', 'o', 'd'].includes(key);
      if (nativeMenuKey) return;
      if (key === 's') {
        event.preventDefault();
        if (event.shiftKey) actions.saveAs();
        else actions.save();
      } else if (key === 'o' && !event.shiftKey) {
        event.preventDefault();
        actions.open();
      } else if (key === 'd' && event.shiftKey) {
        event.preventDefault();
        actions.toggleTheme();
      } else if (key === 'k' && !typingInField(event.target)) {
        event.preventDefault();
        actions.later('probe-search');
      } else if (key === 'z' && !event.shiftKey && !typingInField(event.target)) {
        event.preventDefault();
        ws.undo();
      }
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [menuActions, ws]);

  const fileName = useWorkspace((s) => s.binding?.name ?? null);
  useEffect(() => {
    const title = windowTitle(fileName);
    document.title = title;
    invoke('window_set_title', { title }).catch(ignore);
  }, [fileName]);
}
