// The writer's panels over the text: Find & Replace, the saved versions, the comparison with
// the opening version, and the writing settings.
import { useEffect, useRef, useState } from 'react';
import type { DiffResult } from '../logic/diff';
import type { BeatSnapshot } from '../logic/snapshots';
import type { WritingSettings } from '../logic/settings';
import { SETTING_RANGES, WRITING_FONTS, clampSetting } from '../logic/settings';

// ---- find -------------------------------------------------------------------------------------

export interface FindBarProps {
  query: string;
  replacement: string;
  current: number;
  count: number;
  onQuery(text: string): void;
  onReplacement(text: string): void;
  onStep(step: 1 | -1): void;
  onReplace(): void;
  onReplaceAll(): void;
  onClose(): void;
}

export function FindBar(p: FindBarProps) {
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => field.current?.focus(), []);
  const status = p.query === '' ? '' : p.count === 0 ? 'No match' : `${p.current + 1} / ${p.count}`;
  return (
    <div className="bw-find" role="search">
      <input
        ref={field}
        value={p.query}
        placeholder="Find…"
        aria-label="Find"
        onChange={(event) => p.onQuery(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            p.onStep(event.shiftKey ? -1 : 1);
          }
        }}
      />
      <span className={`bw-find-count${p.query && p.count === 0 ? ' is-none' : ''}`}>{status}</span>
      <button
        type="button"
        title="Previous (⇧↵)"
        aria-label="Previous (⇧↵)"
        onClick={() => p.onStep(-1)}
      >
        ↑
      </button>
      <button type="button" title="Next (↵)" aria-label="Next (↵)" onClick={() => p.onStep(1)}>
        ↓
      </button>
      <input
        value={p.replacement}
        placeholder="Replace with…"
        aria-label="Replace with"
        onChange={(event) => p.onReplacement(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            p.onReplace();
          }
        }}
      />
      <button type="button" disabled={p.count === 0} onClick={p.onReplace}>
        Replace
      </button>
      <button type="button" disabled={p.query.trim() === ''} onClick={p.onReplaceAll}>
        All
      </button>
      <button type="button" title="Close" aria-label="Close find" onClick={p.onClose}>
        ✕
      </button>
    </div>
  );
}

// ---- versions ---------------------------------------------------------------------------------

function snapshotDate(ts: number): string {
  return new Date(ts).toLocaleString(undefined, {
    month: 'short',
    day: 'numeric',
    hour: '2-digit',
    minute: '2-digit',
  });
}

function SnapshotName({ entry, onRename }: { entry: BeatSnapshot; onRename(label: string): void }) {
  const [editing, setEditing] = useState(false);
  const [text, setText] = useState(entry.label);
  if (!editing) {
    return (
      <button
        type="button"
        className="bw-snap-name"
        title="Click to rename"
        onClick={() => {
          setText(entry.label);
          setEditing(true);
        }}
      >
        {entry.label}
      </button>
    );
  }
  const done = (keep: boolean) => {
    setEditing(false);
    if (keep && text.trim()) onRename(text);
  };
  return (
    <input
      className="bw-snap-rename"
      autoFocus
      value={text}
      aria-label="Snapshot name"
      onChange={(event) => setText(event.target.value)}
      onBlur={() => done(true)}
      onKeyDown={(event) => {
        if (event.key === 'Enter') done(true);
        if (event.key === 'Escape') {
          event.stopPropagation();
          done(false);
        }
      }}
    />
  );
}

export interface SnapshotListProps {
  entries: BeatSnapshot[];
  /** Versions the store refused (it was full): kept for this session only. */
  unsaved: ReadonlySet<number>;
  onSave(): void;
  onRestore(entry: BeatSnapshot): void;
  onRename(entry: BeatSnapshot, label: string): void;
  onDelete(entry: BeatSnapshot): void;
}

export function SnapshotList(p: SnapshotListProps) {
  return (
    <section className="bw-panel bw-snaps" aria-label="Snapshots">
      <header>
        <h3>Snapshots</h3>
        <button type="button" className="bw-primary" onClick={p.onSave}>
          + Save now
        </button>
      </header>
      {p.entries.length === 0 ? (
        <div className="bw-empty">
          <p>No snapshots yet.</p>
          <p>Click &quot;Save now&quot; to capture the current state.</p>
        </div>
      ) : (
        <ul>
          {p.entries.map((entry) => (
            <li key={entry.ts}>
              <div className="bw-snap-text">
                <SnapshotName entry={entry} onRename={(label) => p.onRename(entry, label)} />
                <span className="bw-snap-date">
                  {snapshotDate(entry.ts)}
                  {p.unsaved.has(entry.ts) && <em className="bw-snap-unsaved"> · not saved</em>}
                </span>
              </div>
              <button type="button" onClick={() => p.onRestore(entry)}>
                Restore
              </button>
              <button
                type="button"
                className="bw-snap-delete"
                title="Delete snapshot"
                aria-label="Delete snapshot"
                onClick={() => p.onDelete(entry)}
              >
                ✕
              </button>
            </li>
          ))}
        </ul>
      )}
      <footer>Up to 10 snapshots per beat · saved locally.</footer>
    </section>
  );
}

// ---- Track Changes ----------------------------------------------------------------------------

export function DiffBar(p: { onContinue(): void; onRevert(): void; onKeep(): void }) {
  return (
    <div className="bw-diff-bar">
      <div>
        <strong>Changes this session</strong>
        <span className="bw-diff-vs">vs. note when you opened it</span>
        <span className="bw-legend is-added"> added</span>
        <span className="bw-legend is-removed"> removed</span>
      </div>
      <div className="bw-diff-actions">
        <button type="button" onClick={p.onContinue}>
          Continue editing
        </button>
        <button
          type="button"
          title="Discard all changes and restore the note to how it was when you opened it"
          onClick={p.onRevert}
        >
          Revert to original
        </button>
        <button
          type="button"
          className="bw-primary"
          title="Keep your changes and close this view"
          onClick={p.onKeep}
        >
          Keep changes
        </button>
      </div>
    </div>
  );
}

/** The comparison, drawn as text: nothing of the prose is parsed as markup here. */
export function DiffView({ result }: { result: DiffResult }) {
  if (result.kind === 'empty') {
    return <p className="bw-diff-message">Nothing to compare — this note is empty.</p>;
  }
  if (result.kind === 'unchanged') {
    return (
      <p className="bw-diff-message">
        No changes yet — start writing then click <strong>Track Changes</strong> again to see your
        edits highlighted.
      </p>
    );
  }
  return (
    <div className="bw-diff">
      {result.lines.map((line, index) => (
        <p key={index}>
          {line.length === 0
            ? '\u00a0'
            : line.map((piece, k) =>
                piece.kind === 'same' ? (
                  <span key={k}>{piece.text}</span>
                ) : piece.kind === 'added' ? (
                  <ins key={k}>{piece.text}</ins>
                ) : (
                  <del key={k}>{piece.text}</del>
                ),
              )}
        </p>
      ))}
    </div>
  );
}

// ---- settings ---------------------------------------------------------------------------------

type NumberField = keyof typeof SETTING_RANGES;

function NumberSetting({
  label,
  field,
  settings,
  onChange,
  unit,
}: {
  label: string;
  field: NumberField;
  settings: WritingSettings;
  onChange(next: WritingSettings): void;
  unit: string;
}) {
  const range = SETTING_RANGES[field];
  return (
    <label className="bw-setting">
      <span>{label}</span>
      <input
        type="range"
        min={range.min}
        max={range.max}
        step={range.step}
        value={settings[field]}
        onChange={(event) =>
          onChange({ ...settings, [field]: clampSetting(field, Number(event.target.value)) })
        }
      />
      <input
        type="number"
        className="bw-setting-number"
        min={range.min}
        max={range.max}
        step={range.step}
        value={settings[field]}
        aria-label={label}
        onChange={(event) => {
          const value = Number(event.target.value);
          if (event.target.value !== '' && Number.isFinite(value)) {
            onChange({ ...settings, [field]: clampSetting(field, value) });
          }
        }}
      />
      <span className="bw-setting-unit">{unit}</span>
    </label>
  );
}

function FontSetting({
  label,
  value,
  onChange,
}: {
  label: string;
  value: string;
  onChange(font: string): void;
}) {
  return (
    <label className="bw-setting">
      <span>{label}</span>
      <select value={value} onChange={(event) => onChange(event.target.value)}>
        {WRITING_FONTS.map((font) => (
          <option key={font.value} value={font.value}>
            {font.label}
          </option>
        ))}
      </select>
    </label>
  );
}

export function SettingsPanel({
  settings,
  onChange,
  onReset,
  onClose,
}: {
  settings: WritingSettings;
  onChange(next: WritingSettings): void;
  onReset(): void;
  onClose(): void;
}) {
  const set = (field: keyof WritingSettings) => (value: string) =>
    onChange({ ...settings, [field]: value });
  return (
    <section
      className="bw-panel bw-settings"
      aria-label="Writing Settings"
      onKeyDown={(event) => {
        // Escape inside the settings closes them and nothing else.
        if (event.key === 'Escape') {
          event.stopPropagation();
          onClose();
        }
      }}
    >
      <header>
        <h3>Writing Settings</h3>
        <button type="button" aria-label="Close settings" onClick={onClose}>
          ✕
        </button>
      </header>
      <FontSetting label="Body font" value={settings.bodyFont} onChange={set('bodyFont')} />
      <NumberSetting
        label="Body size"
        field="bodySize"
        unit="px"
        settings={settings}
        onChange={onChange}
      />
      <FontSetting label="Heading font" value={settings.h1Font} onChange={set('h1Font')} />
      <NumberSetting
        label="Chapter size"
        field="h1Size"
        unit="px"
        settings={settings}
        onChange={onChange}
      />
      <FontSetting label="Sub-heading font" value={settings.h2Font} onChange={set('h2Font')} />
      <NumberSetting
        label="Heading size"
        field="h2Size"
        unit="px"
        settings={settings}
        onChange={onChange}
      />
      <NumberSetting
        label="Line height (Tight – Airy)"
        field="lineHeight"
        unit=""
        settings={settings}
        onChange={onChange}
      />
      <NumberSetting
        label="Zoom"
        field="editorZoom"
        unit="%"
        settings={settings}
        onChange={onChange}
      />
      <NumberSetting
        label="Sensory check after"
        field="sensoryThreshold"
        unit="words"
        settings={settings}
        onChange={onChange}
      />
      <label className="bw-setting is-check">
        <input
          type="checkbox"
          checked={settings.smartQuotes}
          onChange={(event) => onChange({ ...settings, smartQuotes: event.target.checked })}
        />
        <span>Smart quotes</span>
      </label>
      <footer>
        <button type="button" onClick={onReset}>
          Reset to defaults
        </button>
      </footer>
    </section>
  );
}
