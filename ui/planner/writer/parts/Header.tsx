// The writer's header: the card and the beat's title, manuscript or research, the beat's
// characters, and the synopsis under it.
import { useEffect, useRef, useState } from 'react';
import type { CSSProperties } from 'react';
import { nameColour } from '../../model';
import type { CardMode } from '../../model';

export function CardModeButtons({
  mode,
  onChange,
}: {
  mode: CardMode;
  onChange(mode: CardMode): void;
}) {
  return (
    <div className="bw-modes" role="group" aria-label="Card mode">
      <button
        type="button"
        className={mode === 'writing' ? 'is-on' : ''}
        aria-pressed={mode === 'writing'}
        title="Manuscript mode — this beat is included in chapter and document view"
        onClick={() => onChange('writing')}
      >
        Manuscript
      </button>
      <button
        type="button"
        className={mode === 'research' ? 'is-on' : ''}
        aria-pressed={mode === 'research'}
        title="Research mode — excluded from chapter and document view"
        onClick={() => onChange('research')}
      >
        Research
      </button>
    </div>
  );
}

/** Up to six project characters not on the beat whose names begin with the typed text. */
export function characterSuggestions(all: readonly string[], on: readonly string[], typed: string) {
  const start = typed.trim().toLowerCase();
  return all
    .filter((name) => !on.includes(name) && name.toLowerCase().startsWith(start))
    .slice(0, 6);
}

/** A chip tinted with a character's colour (#rrggbb); other forms fall back to grey. */
function chipStyle(colour: string): CSSProperties {
  const hex = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(colour);
  const [r, g, b] = hex ? hex.slice(1).map((part) => parseInt(part, 16)) : [100, 116, 139];
  return {
    ['--chip-fill' as string]: `rgba(${r}, ${g}, ${b}, 0.18)`,
    ['--chip-line' as string]: `rgba(${r}, ${g}, ${b}, 0.55)`,
  };
}

export function CharacterChips({
  chars,
  allChars,
  colours,
  onChange,
}: {
  chars: string[];
  allChars: string[];
  colours: Record<string, string>;
  onChange(chars: string[]): void;
}) {
  const [adding, setAdding] = useState(false);
  const [typed, setTyped] = useState('');
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (adding) input.current?.focus();
  }, [adding]);
  const add = (name: string) => {
    const trimmed = name.trim();
    setAdding(false);
    setTyped('');
    if (trimmed && !chars.includes(trimmed)) onChange([...chars, trimmed]);
  };
  const suggestions = adding ? characterSuggestions(allChars, chars, typed) : [];
  return (
    <div className="bw-chars">
      {chars.map((name) => (
        <span key={name} className="bw-char" style={chipStyle(colours[name] ?? nameColour(name))}>
          {name}
          <button
            type="button"
            title={`Remove ${name}`}
            aria-label={`Remove ${name}`}
            onClick={() => onChange(chars.filter((c) => c !== name))}
          >
            ×
          </button>
        </span>
      ))}
      {adding ? (
        <span className="bw-char-add">
          <input
            ref={input}
            value={typed}
            placeholder="add…"
            aria-label="Add character"
            onChange={(event) => setTyped(event.target.value)}
            onBlur={() => add(typed)}
            onKeyDown={(event) => {
              if (event.key === 'Enter') add(typed);
              if (event.key === 'Escape') {
                event.stopPropagation();
                setAdding(false);
                setTyped('');
              }
            }}
          />
          {suggestions.length > 0 && (
            <span className="bw-suggest" role="listbox">
              {suggestions.map((name) => (
                <button
                  key={name}
                  type="button"
                  role="option"
                  aria-selected={false}
                  onMouseDown={(event) => {
                    event.preventDefault();
                    add(name);
                  }}
                >
                  {name}
                </button>
              ))}
            </span>
          )}
        </span>
      ) : (
        <button type="button" className="bw-char-plus" onClick={() => setAdding(true)}>
          + add
        </button>
      )}
    </div>
  );
}

const SYNOPSIS_DELAY_MS = 400;

/** The scene's synopsis, handed over 400 ms after the last keystroke (and when the box is left). */
export function Synopsis({
  value,
  placeholder,
  onChange,
  registerFlush,
}: {
  value: string;
  placeholder: string;
  onChange(text: string | null): void;
  registerFlush(flush: () => void): () => void;
}) {
  const [text, setText] = useState(value);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const pending = useRef<string | null>(null);
  const latest = useRef(onChange);
  latest.current = onChange;
  useEffect(() => {
    const flush = () => {
      if (timer.current) clearTimeout(timer.current);
      timer.current = null;
      if (pending.current === null) return;
      const typed = pending.current.trim();
      pending.current = null;
      latest.current(typed === '' ? null : typed);
    };
    const stop = registerFlush(flush);
    return () => {
      stop();
      flush();
    };
  }, [registerFlush]);
  return (
    <label className="bw-synopsis">
      <span>Beat Synopsis</span>
      <textarea
        rows={2}
        value={text}
        placeholder={placeholder}
        onChange={(event) => {
          setText(event.target.value);
          pending.current = event.target.value;
          if (timer.current) clearTimeout(timer.current);
          timer.current = setTimeout(() => {
            timer.current = null;
            if (pending.current === null) return;
            const typed = pending.current.trim();
            pending.current = null;
            latest.current(typed === '' ? null : typed);
          }, SYNOPSIS_DELAY_MS);
        }}
      />
    </label>
  );
}

/** The word target: read as a whole number when the field is left; nothing valid clears it. */
export function WordTarget({
  value,
  onChange,
}: {
  value: number | null;
  onChange?: (target: number | null) => void;
}) {
  const [text, setText] = useState(value === null ? '' : String(value));
  useEffect(() => setText(value === null ? '' : String(value)), [value]);
  const commit = () => {
    const parsed = Number.parseInt(text.trim(), 10);
    const target = Number.isFinite(parsed) && parsed > 0 ? parsed : null;
    setText(target === null ? '' : String(target));
    if (target !== value) onChange?.(target);
  };
  return (
    <label className="bw-target">
      <span>TWC</span>
      <input
        inputMode="numeric"
        title="Target word count"
        placeholder="—"
        value={text}
        readOnly={!onChange}
        onChange={(event) => setText(event.target.value)}
        onBlur={commit}
        onKeyDown={(event) => {
          if (event.key === 'Enter') event.currentTarget.blur();
          if (event.key === 'Escape') {
            event.stopPropagation();
            setText(value === null ? '' : String(value));
          }
        }}
      />
    </label>
  );
}
