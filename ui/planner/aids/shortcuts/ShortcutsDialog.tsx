// The Keyboard Shortcuts dialog: records, clears, saves and resets the menu's accelerators.
import { useCallback, useEffect, useReducer, useState } from 'react';
import { invoke } from '../../../platform/host';
import { SHORTCUTS_CHANGED_EVENT } from '../../../platform/hostCommands';
import type { ShortcutsConfig } from '../../../platform/hostCommands';
import { isMacPlatform } from '../../../platform/os';
import { SECTION_ORDER, SHORTCUT_ROWS } from './shortcutRules';
import { canSave, initialShortcutsState, shortcutsReducer } from './shortcutsState';
import { ShortcutRowView } from './ShortcutRowView';
import './ShortcutsDialog.css';

const SAVED_NOTICE_MS = 2000;

function announceShortcuts(config: ShortcutsConfig): void {
  window.dispatchEvent(new CustomEvent(SHORTCUTS_CHANGED_EVENT, { detail: config }));
}

export function ShortcutsDialog({ onClose }: { onClose: () => void }) {
  const [state, dispatch] = useReducer(shortcutsReducer, initialShortcutsState);
  const [savedNotice, setSavedNotice] = useState(false);
  const mac = isMacPlatform();

  useEffect(() => {
    let live = true;
    invoke('get_shortcuts', {})
      .then((config) => live && dispatch({ type: 'loaded', config }))
      .catch(() => live && dispatch({ type: 'loaded', config: null }));
    return () => {
      live = false;
    };
  }, []);

  // While a row records, every key press belongs to the dialog before anything else sees it.
  useEffect(() => {
    if (!state.recording) return;
    const onKey = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopPropagation();
      dispatch({ type: 'key', press: event, mac });
    };
    window.addEventListener('keydown', onKey, { capture: true });
    return () => window.removeEventListener('keydown', onKey, { capture: true });
  }, [state.recording, mac]);

  useEffect(() => {
    if (!savedNotice) return;
    const timer = window.setTimeout(() => setSavedNotice(false), SAVED_NOTICE_MS);
    return () => window.clearTimeout(timer);
  }, [savedNotice]);

  const save = useCallback(async () => {
    if (!state.edited) return;
    try {
      await invoke('save_shortcuts', { config: state.edited });
      dispatch({ type: 'saved', config: state.edited });
      announceShortcuts(state.edited);
      setSavedNotice(true);
    } catch (error) {
      console.error('save_shortcuts failed', error);
    }
  }, [state.edited]);

  const reset = useCallback(async () => {
    try {
      const config = await invoke('reset_shortcuts', {});
      dispatch({ type: 'reset', config });
      announceShortcuts(config);
    } catch (error) {
      console.error('reset_shortcuts failed', error);
    }
  }, []);

  return (
    <div
      className="shortcuts-backdrop"
      onMouseDown={(e) => e.target === e.currentTarget && onClose()}
    >
      <div
        className="shortcuts-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="shortcuts-title"
      >
        <header className="shortcuts-header">
          <div>
            <h2 id="shortcuts-title">Keyboard Shortcuts</h2>
            <p>Click a shortcut to record a new one. Changes apply immediately.</p>
          </div>
          <button
            type="button"
            className="shortcuts-close"
            aria-label="Close Keyboard Shortcuts"
            onClick={onClose}
          >
            ×
          </button>
        </header>
        <div className="shortcuts-body">
          {state.loading ? (
            <p className="shortcuts-loading">Loading…</p>
          ) : (
            SECTION_ORDER.map((section) => (
              <section key={section} className="shortcuts-section">
                <h3>{section}</h3>
                {SHORTCUT_ROWS.filter((row) => row.section === section).map((row) => (
                  <ShortcutRowView
                    key={row.key}
                    label={row.label}
                    value={state.edited ? state.edited[row.key] : null}
                    recording={state.recording === row.key}
                    error={state.errors[row.key]}
                    mac={mac}
                    onRecord={() => dispatch({ type: 'toggle-recording', row: row.key })}
                    onClear={() => dispatch({ type: 'clear', row: row.key })}
                  />
                ))}
              </section>
            ))
          )}
        </div>
        <footer className="shortcuts-footer">
          <button type="button" className="shortcuts-secondary" onClick={reset}>
            Reset to Defaults
          </button>
          <span className="shortcuts-spacer" />
          {savedNotice && <span className="shortcuts-saved">Saved</span>}
          <button type="button" className="shortcuts-secondary" onClick={onClose}>
            Close
          </button>
          <button
            type="button"
            className="shortcuts-primary"
            disabled={!canSave(state)}
            onClick={save}
          >
            Save
          </button>
        </footer>
      </div>
    </div>
  );
}
