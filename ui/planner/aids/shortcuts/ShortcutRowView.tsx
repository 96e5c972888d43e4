// One row of the Keyboard Shortcuts dialog: label, shortcut button, clear button, error.
import { acceleratorLabel } from './shortcutRules';

interface Props {
  label: string;
  value: string | null;
  recording: boolean;
  error: string | undefined;
  mac: boolean;
  onRecord(): void;
  onClear(): void;
}

export function ShortcutRowView({ label, value, recording, error, mac, onRecord, onClear }: Props) {
  return (
    <div className={`shortcuts-row${error ? ' has-error' : ''}`}>
      <span className="shortcuts-label">{label}</span>
      <div className="shortcuts-controls">
        {error && <span className="shortcuts-error">{error}</span>}
        <button
          type="button"
          className={`shortcuts-key${recording ? ' is-recording' : ''}`}
          title={recording ? 'Press a key combo, or Escape to cancel' : 'Click to record shortcut'}
          onClick={onRecord}
        >
          {recording ? 'Press keys…' : acceleratorLabel(value, mac)}
        </button>
        <button
          type="button"
          className="shortcuts-clear"
          title="Clear shortcut"
          aria-label={`Clear shortcut for ${label}`}
          disabled={!value && !recording}
          onClick={onClear}
        >
          ×
        </button>
      </div>
    </div>
  );
}
