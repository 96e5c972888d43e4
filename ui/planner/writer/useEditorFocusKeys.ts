// While the text has focus, the writer's alignment keys win over the menu items that share
// them (⌘⇧L, ⌘⇧E, ⌘⇧R are also View ▸ Locations, Waveform and Pomodoro Timer). A native
// accelerator takes its key before the page sees it, so the writer answers those items' events
// itself for as long as it has focus.
import { useEffect } from 'react';
import type { RefObject } from 'react';
import { panelCommand, usePlannerCommands } from '../workspace';
import { exec } from './editing';

const SHARED_KEYS: Array<[string, string]> = [
  [panelCommand('location'), 'justifyLeft'],
  ['waveform', 'justifyCenter'],
  ['sprint-timer', 'justifyRight'],
];

export function useEditorFocusKeys(surface: RefObject<HTMLElement | null>): void {
  const commands = usePlannerCommands();
  useEffect(() => {
    const element = surface.current;
    if (!element) return;
    let release: (() => void) | null = null;
    const onFocus = () => {
      release?.();
      release = commands.registerCommands(
        SHARED_KEYS.map(([id, action]) => ({
          id,
          label: 'Align',
          run: () => {
            element.focus();
            exec(action);
            element.dispatchEvent(new Event('input', { bubbles: true }));
          },
        })),
      );
    };
    const onBlur = () => {
      release?.();
      release = null;
    };
    element.addEventListener('focus', onFocus);
    element.addEventListener('blur', onBlur);
    return () => {
      element.removeEventListener('focus', onFocus);
      element.removeEventListener('blur', onBlur);
      release?.();
    };
  }, [commands, surface]);
}
