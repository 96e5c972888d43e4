// The dialog's state and every change to it, as a pure reducer.
import type { ShortcutsConfig } from '../../../platform/hostCommands';
import type { KeyPress, ShortcutKey } from './shortcutRules';
import { acceleratorFromKey, checkAccelerator, sameConfig } from './shortcutRules';

export interface ShortcutsDialogState {
  loading: boolean;
  saved: ShortcutsConfig | null;
  edited: ShortcutsConfig | null;
  recording: ShortcutKey | null;
  errors: Partial<Record<ShortcutKey, string>>;
}

export type ShortcutsAction =
  | { type: 'loaded'; config: ShortcutsConfig | null }
  | { type: 'toggle-recording'; row: ShortcutKey }
  | { type: 'key'; press: KeyPress; mac: boolean }
  | { type: 'clear'; row: ShortcutKey }
  | { type: 'saved'; config: ShortcutsConfig }
  | { type: 'reset'; config: ShortcutsConfig };

export const initialShortcutsState: ShortcutsDialogState = {
  loading: true,
  saved: null,
  edited: null,
  recording: null,
  errors: {},
};

function withoutError(errors: ShortcutsDialogState['errors'], row: ShortcutKey) {
  const next = { ...errors };
  delete next[row];
  return next;
}

export function shortcutsReducer(
  state: ShortcutsDialogState,
  action: ShortcutsAction,
): ShortcutsDialogState {
  switch (action.type) {
    case 'loaded':
      return { ...state, loading: false, saved: action.config, edited: action.config };
    case 'toggle-recording':
      return { ...state, recording: state.recording === action.row ? null : action.row };
    case 'key': {
      const row = state.recording;
      if (!row || !state.edited) return state;
      if (action.press.key === 'Escape') return { ...state, recording: null };
      const accelerator = acceleratorFromKey(action.press, action.mac);
      if (!accelerator) return state;
      const outcome = checkAccelerator(row, accelerator, state.edited);
      if ('error' in outcome) {
        return { ...state, recording: null, errors: { ...state.errors, [row]: outcome.error } };
      }
      return {
        ...state,
        recording: null,
        errors: withoutError(state.errors, row),
        edited: { ...state.edited, [row]: outcome.value },
      };
    }
    case 'clear':
      if (!state.edited) return state;
      return {
        ...state,
        edited: { ...state.edited, [action.row]: null },
        errors: withoutError(state.errors, action.row),
      };
    case 'saved':
      return { ...state, saved: action.config, edited: action.config };
    case 'reset':
      return { ...state, saved: action.config, edited: action.config, errors: {} };
  }
}

/** "Save" is offered only for a changed configuration without errors. */
export function canSave(state: ShortcutsDialogState): boolean {
  return (
    state.edited !== null &&
    !sameConfig(state.saved, state.edited) &&
    Object.keys(state.errors).length === 0
  );
}
