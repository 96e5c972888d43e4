// The writer's three toolbar rows: tools (panels and modes), formatting, and the screenplay
// roles in script mode. Buttons of features still to come are shown, inactive.
import type { ReactNode } from 'react';
import type { BlockKind } from '../editing';
import type { ScriptClass } from '../logic/typing';
import type { Appearance } from '../modes';
import { APPEARANCE_NAMES, appearanceTitle } from '../modes';

function Tool({
  on,
  title,
  onClick,
  children,
  disabled,
}: {
  on?: boolean;
  title?: string;
  onClick?: () => void;
  children: ReactNode;
  disabled?: boolean;
}) {
  return (
    <button
      type="button"
      className={`bw-tool${on ? ' is-on' : ''}`}
      title={title}
      aria-pressed={on === undefined ? undefined : on}
      disabled={disabled || !onClick}
      onClick={onClick}
    >
      {children}
    </button>
  );
}

export interface ToolsRowProps {
  findOpen: boolean;
  snapshotCount: number;
  versionsOpen: boolean;
  diffOpen: boolean;
  charCount: number;
  charsOn: boolean;
  tagCount: number;
  tagsOn: boolean;
  book: boolean;
  script: boolean;
  focus: boolean;
  cursorLock: boolean;
  appearance: Appearance;
  settingsOpen: boolean;
  onFind(): void;
  onVersions(): void;
  onDiff(): void;
  onChars(): void;
  onTags(): void;
  onBook(): void;
  onScript(): void;
  onFocus(): void;
  onCursorLock(): void;
  onAppearance(): void;
  onSettings(): void;
}

export function ToolsRow(p: ToolsRowProps) {
  return (
    <div className="bw-row bw-tools" role="toolbar" aria-label="Writing tools">
      <Tool on={p.findOpen} title="Find & Replace (⌘F)" onClick={p.onFind}>
        Find &amp; Replace
      </Tool>
      <Tool
        on={p.versionsOpen}
        title={
          p.snapshotCount > 0 ? `Version snapshots — ${p.snapshotCount} saved` : 'Version snapshots'
        }
        onClick={p.onVersions}
      >
        Versions{p.snapshotCount > 0 ? ` ${p.snapshotCount}` : ''}
      </Tool>
      <Tool
        on={p.diffOpen}
        title={
          p.diffOpen
            ? 'Hide diff — return to editing'
            : "Track Changes — shows everything you've added or removed since opening this note"
        }
        onClick={p.onDiff}
      >
        {p.diffOpen ? 'Hide diff' : 'Track Changes'}
      </Tool>
      {p.charCount > 0 && (
        <Tool
          on={p.charsOn}
          title={
            p.charsOn
              ? 'Character names highlighted — click to remove'
              : `Highlight character names in the text (${p.charCount} characters)`
          }
          onClick={p.onChars}
        >
          Characters
        </Tool>
      )}
      <Tool
        on={p.tagsOn}
        title="Story Tags — Story Questions, Motivations, Facts, Backstory and Plants tagged in this note. Right-click selected text to add."
        onClick={p.onTags}
      >
        Story Tags{p.tagCount > 0 ? ` ${p.tagCount}` : ''}
      </Tool>
      <Tool title="Scene Context — arrives with the scene context panel">Scene Context</Tool>
      <span className="bw-sep" />
      <Tool on={p.book} title="Book mode (⌥⇧B)" onClick={p.onBook}>
        Book mode
      </Tool>
      <Tool on={p.script} title="Script mode (⌥⇧S)" onClick={p.onScript}>
        Script mode
      </Tool>
      <Tool on={p.focus} title="Focus mode" onClick={p.onFocus}>
        Focus mode
      </Tool>
      <Tool on={p.cursorLock} title="Keep the line you type on centred" onClick={p.onCursorLock}>
        {p.cursorLock ? 'Cursor lock ✦' : 'Cursor lock'}
      </Tool>
      <Tool title={appearanceTitle(p.appearance)} onClick={p.onAppearance}>
        {APPEARANCE_NAMES[p.appearance]}
      </Tool>
      <Tool title="Micro-Revision — arrives with the prose checks">Micro-Revision</Tool>
      <Tool on={p.settingsOpen} title="Writing settings — font, size, zoom" onClick={p.onSettings}>
        Settings
      </Tool>
    </div>
  );
}

/** A formatting button that keeps the selection in the text while it is pressed. */
function Format({
  title,
  label,
  run,
  className,
}: {
  title: string;
  label: ReactNode;
  run(): void;
  className?: string;
}) {
  return (
    <button
      type="button"
      className={`bw-fmt${className ? ` ${className}` : ''}`}
      title={title}
      aria-label={title}
      onMouseDown={(event) => event.preventDefault()}
      onClick={run}
    >
      {label}
    </button>
  );
}

export interface FormatRowProps {
  exec(command: string): void;
  block(kind: BlockKind): void;
  copied: boolean;
  onCopy(): void;
  target: ReactNode;
  words: string;
}

export function FormatRow({ exec, block, copied, onCopy, target, words }: FormatRowProps) {
  return (
    <div className="bw-row bw-format" role="toolbar" aria-label="Formatting">
      <Format title="Bold (⌘B)" label={<b>B</b>} run={() => exec('bold')} />
      <Format title="Italic (⌘I)" label={<i>I</i>} run={() => exec('italic')} />
      <Format title="Underline (⌘U)" label={<u>U</u>} run={() => exec('underline')} />
      <span className="bw-sep" />
      <Format
        title="Align left (⌘⇧L)"
        label={<AlignIcon kind="left" />}
        run={() => exec('justifyLeft')}
      />
      <Format
        title="Align centre (⌘⇧E)"
        label={<AlignIcon kind="centre" />}
        run={() => exec('justifyCenter')}
      />
      <Format
        title="Align right (⌘⇧R)"
        label={<AlignIcon kind="right" />}
        run={() => exec('justifyRight')}
      />
      <span className="bw-sep" />
      <Format title="Heading (⌘⌥1)" label="H1" run={() => block('h2')} />
      <Format title="Sub-heading (⌘⌥2)" label="H2" run={() => block('h3')} />
      <Format title="Normal paragraph (⌘⌥0)" label="¶" run={() => block('p')} />
      <Format title="Chapter title — centred, uppercase (⌘⌥3)" label="Ch" run={() => block('h1')} />
      <span className="bw-sep" />
      <Format
        title="Bullet list"
        label={<ListIcon numbered={false} />}
        run={() => exec('insertUnorderedList')}
      />
      <Format
        title="Numbered list"
        label={<ListIcon numbered />}
        run={() => exec('insertOrderedList')}
      />
      <span className="bw-sep" />
      <button
        type="button"
        className="bw-fmt is-text"
        title="Copy all text with formatting"
        onClick={onCopy}
      >
        {copied ? 'Copied!' : 'Copy'}
      </button>
      <button
        type="button"
        className="bw-fmt is-text"
        title="Spell check — arrives with the prose checks"
        disabled
      >
        Spell check
      </button>
      <span className="bw-grow" />
      {target}
      <span className="bw-words" aria-live="polite">
        {words}
      </span>
    </div>
  );
}

const ROLE_BUTTONS: Array<[ScriptClass, string, string]> = [
  ['s-slug', 'SLUG', 'Scene heading (INT./EXT.) — ⌘⇧1'],
  ['s-action', 'Action', 'Action / description — ⌘⇧2'],
  ['s-char', 'CHAR', 'Character name — ⌘⇧3'],
  ['s-dial', 'Dial', 'Dialogue — ⌘⇧4'],
  ['s-paren', '(Paren)', 'Parenthetical — ⌘⇧5'],
  ['s-trans', 'TRANS', 'Transition — ⌘⇧6'],
];

export function ScriptRow({ setRole }: { setRole(role: ScriptClass): void }) {
  return (
    <div className="bw-row bw-script-row" role="toolbar" aria-label="Script roles">
      <span className="bw-row-label">Script</span>
      {ROLE_BUTTONS.map(([role, label, title]) => (
        <Format
          key={role}
          title={title}
          label={label}
          run={() => setRole(role)}
          className="is-text"
        />
      ))}
      <span className="bw-hint">Tab cycles · ⌘⇧1-6 direct</span>
    </div>
  );
}

function AlignIcon({ kind }: { kind: 'left' | 'centre' | 'right' }) {
  const short = kind === 'left' ? [2, 10] : kind === 'centre' ? [5, 13] : [8, 16];
  return (
    <svg width="16" height="14" viewBox="0 0 18 14" aria-hidden>
      <g stroke="currentColor" strokeWidth="1.6" strokeLinecap="round">
        <line x1="2" y1="2" x2="16" y2="2" />
        <line x1={short[0]} y1="6" x2={short[1]} y2="6" />
        <line x1="2" y1="10" x2="16" y2="10" />
        <line x1={short[0]} y1="13" x2={short[1]} y2="13" />
      </g>
    </svg>
  );
}

function ListIcon({ numbered }: { numbered: boolean }) {
  return (
    <svg width="16" height="14" viewBox="0 0 18 14" aria-hidden>
      <g stroke="currentColor" strokeWidth="1.6" strokeLinecap="round">
        <line x1="7" y1="3" x2="16" y2="3" />
        <line x1="7" y1="7" x2="16" y2="7" />
        <line x1="7" y1="11" x2="16" y2="11" />
      </g>
      {numbered ? (
        <g fill="currentColor" fontSize="5" fontFamily="sans-serif">
          <text x="1" y="5">
            1
          </text>
          <text x="1" y="9">
            2
          </text>
          <text x="1" y="13">
            3
          </text>
        </g>
      ) : (
        <g fill="currentColor">
          <circle cx="3" cy="3" r="1.3" />
          <circle cx="3" cy="7" r="1.3" />
          <circle cx="3" cy="11" r="1.3" />
        </g>
      )}
    </svg>
  );
}
