// The planner page's bindings to the host and the window while it is shown: start-up, the
// menu's planner items, close interception, files from outside, menu events, keys and title.
import { useEffect } from 'react';
import { invoke, isHosted } from '../../../platform/host';
import { HOST_CLOSE_REQUESTED_EVENT, HOST_DEEP_LINK_EVENT } from '../../../platform/hostCommands';
import { rememberSession, showPlanner } from '../commands/startup';
import { windowTitle } from '../logic/suggestedName';
import { listenToHostMenu } from '../menu/hostMenuEvents';
import { pageKeyFor, typingInField } from '../registry/pageKeys';
import type { PlannerCommands } from '../registry/plannerRegistries';
import { useWorkspace } from '../state/store';
import { startPersistence } from '../storage/persistence';
import type { PlannerServices } from './context';

const ignore = () => undefined;

export function usePageEffects(services: PlannerServices, commands: PlannerCommands): void {
  const { ws, files } = services;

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

  useEffect(() => listenToHostMenu(commands), [commands]);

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
      const bound = pageKeyFor(event, {
        hosted: isHosted(),
        typing: typingInField(event.target),
      });
      if (!bound) return;
      // The key is the page's even while its command is not enabled: it does nothing then.
      event.preventDefault();
      commands.run(bound.command);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [commands]);

  const fileName = useWorkspace((s) => s.binding?.name ?? null);
  useEffect(() => {
    const title = windowTitle(fileName);
    document.title = title;
    invoke('window_set_title', { title }).catch(ignore);
  }, [fileName]);
}
