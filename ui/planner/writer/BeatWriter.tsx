// The beat writer: a modal editor over the board for one beat's prose, with its synopsis,
// characters, versions, comparison, find and the writing aids around it.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { CSSProperties, ReactNode } from 'react';
import { sanitizeProse } from '../../platform/safeHtml';
import { CHARACTER_CLASS, highlightNames, proseLines, removeMarks } from './logic/editorDom';
import { diffProse } from './logic/diff';
import type { DiffResult } from './logic/diff';
import type { WritingSettings } from './logic/settings';
import { readingTime, wordLabel } from './logic/words';
import { exec, handleEditorKey, insertTransfer, setBlock, toggleScriptRole } from './editing';
import type { Appearance } from './modes';
import { APPEARANCE_NAMES, appearanceTitle } from './modes';
import { CardModeButtons, CharacterChips, Synopsis, WordTarget } from './parts/Header';
import { DiffBar, DiffView, FindBar, SettingsPanel, SnapshotList } from './parts/Panels';
import { FormatRow, ScriptRow, ToolsRow } from './parts/Toolbars';
import type { BeatWriterRequest, StoryLink } from './plannerLink';
import { removeTag, tagElement, wrapRange } from './logic/storyTags';
import type { StoryTag } from './logic/storyTags';
import { TagMenu } from './parts/TagMenu';
import type { TagMenuState } from './parts/TagMenu';
import { useSnapshots } from './useSnapshots';
import { useSurface } from './useSurface';
import { useEditorFocusKeys } from './useEditorFocusKeys';

export interface WriterModes {
  appearance: Appearance;
  book: boolean;
  script: boolean;
  focus: boolean;
  cursorLock: boolean;
}

export interface BeatWriterProps {
  request: BeatWriterRequest;
  link: StoryLink;
  modes: WriterModes;
  setModes(change: (modes: WriterModes) => WriterModes): void;
  nextAppearance(): void;
  settings: WritingSettings;
  setSettings(settings: WritingSettings): void;
  resetSettings(): void;
  boardIdentity: { boardId: string; firstBoardId: string };
  registerFlush(flush: () => void): () => void;
  /** Commit this beat, then close or move to another. */
  close(): void;
  go(to: 'previous' | 'next'): void;
  setCommit(commit: () => void): () => void;
}

const WIDE_ENOUGH_PX = 1100;

function useWindowWidth(): number {
  const [width, setWidth] = useState(() => window.innerWidth);
  useEffect(() => {
    const onResize = () => setWidth(window.innerWidth);
    window.addEventListener('resize', onResize);
    return () => window.removeEventListener('resize', onResize);
  }, []);
  return width;
}

/**
 * The first key typed into an empty surface types into a paragraph: the engine would otherwise
 * leave the first line as bare text and make the next ones `div`s.
 */
function startParagraph(root: HTMLElement, event: KeyboardEvent): void {
  if (root.firstChild || event.metaKey || event.ctrlKey || event.altKey) return;
  if (event.key.length !== 1 && event.key !== 'Enter') return;
  const paragraph = document.createElement('p');
  paragraph.appendChild(document.createElement('br'));
  root.appendChild(paragraph);
  const caret = document.createRange();
  caret.setStart(paragraph, 0);
  caret.collapse(true);
  const selection = window.getSelection();
  selection?.removeAllRanges();
  selection?.addRange(caret);
}

/** Keeps the caret's line at the middle of the scrolling area. */
function centreCaret(scroller: HTMLElement): void {
  const selection = window.getSelection();
  if (!selection || selection.rangeCount === 0) return;
  const range = selection.getRangeAt(0).cloneRange();
  let rect = range.getBoundingClientRect();
  if (rect.height === 0) {
    const node = range.startContainer;
    const element = node.nodeType === Node.ELEMENT_NODE ? (node as Element) : node.parentElement;
    if (!element) return;
    rect = element.getBoundingClientRect();
  }
  const box = scroller.getBoundingClientRect();
  const middle = box.top + box.height / 2;
  scroller.scrollTop = Math.max(0, scroller.scrollTop + (rect.top + rect.height / 2 - middle));
}

export function BeatWriter(props: BeatWriterProps) {
  const { request, modes, setModes, settings } = props;
  const scroller = useRef<HTMLDivElement>(null);
  const cursorLock = useRef(modes.cursorLock);
  cursorLock.current = modes.cursorLock;
  const surface = useSurface(request.note, request.onNoteChange, () => {
    if (cursorLock.current && scroller.current) centreCaret(scroller.current);
  });
  const { commit } = surface;
  const { setCommit, registerFlush } = props;
  useEffect(() => setCommit(commit), [setCommit, commit]);
  useEffect(() => registerFlush(commit), [registerFlush, commit]);

  const [findOpen, setFindOpen] = useState(false);
  const [replacement, setReplacement] = useState('');
  const [versionsOpen, setVersionsOpen] = useState(false);
  const [diff, setDiff] = useState<DiffResult | null>(null);
  const [charsOn, setCharsOn] = useState(false);
  const [tagsOn, setTagsOn] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [copied, setCopied] = useState(false);
  const [tagMenu, setTagMenu] = useState<TagMenuState | null>(null);
  const tagRange = useRef<Range | null>(null);
  const closeTagMenu = useCallback(() => setTagMenu(null), []);
  const [mode, setMode] = useState(request.cardMode);
  const [chars, setChars] = useState(request.chars);
  const width = useWindowWidth();

  const snapshots = useSnapshots(request, props.boardIdentity, surface);
  useEditorFocusKeys(surface.ref);

  const openingText = useMemo(() => {
    const holder = document.createElement('div');
    holder.innerHTML = surface.opening;
    return proseLines(holder);
  }, [surface.opening]);

  const toggleFind = useCallback(() => {
    setFindOpen((open) => {
      if (open) surface.find.clear();
      return !open;
    });
  }, [surface.find]);

  const toggleBook = () =>
    setModes((m) => ({ ...m, book: !m.book, script: m.book ? m.script : false }));
  const toggleScript = () =>
    setModes((m) => ({ ...m, script: !m.script, book: m.script ? m.book : false }));

  const showDiff = () => setDiff(diffProse(openingText, surface.text()));

  const toggleChars = () => {
    const root = surface.ref.current;
    if (!root) return;
    if (charsOn) removeMarks(root, [CHARACTER_CLASS]);
    else highlightNames(root, chars);
    setCharsOn(!charsOn);
  };

  const openTagMenu = (event: React.MouseEvent) => {
    const root = surface.ref.current;
    if (!root) return;
    const marker = (event.target as Element).closest?.('.beat-marker');
    if (marker && root.contains(marker)) {
      event.preventDefault();
      setTagMenu({ kind: 'marked', x: event.clientX, y: event.clientY, tag: marker });
      return;
    }
    const selection = window.getSelection();
    if (!selection || selection.isCollapsed || selection.rangeCount === 0) return;
    const range = selection.getRangeAt(0);
    if (!root.contains(range.commonAncestorContainer)) return;
    event.preventDefault();
    tagRange.current = range.cloneRange();
    setTagMenu({ kind: 'selection', x: event.clientX, y: event.clientY, text: range.toString() });
  };

  const applyTag = (tag: StoryTag) => {
    const range = tagRange.current;
    setTagMenu(null);
    if (!range) return;
    const made = wrapRange(range, tagElement(document, tag, Date.now()));
    tagRange.current = null;
    if (!made) return;
    const after = document.createRange();
    after.setStartAfter(made);
    after.collapse(true);
    const selection = window.getSelection();
    selection?.removeAllRanges();
    selection?.addRange(after);
    surface.edited();
  };

  /** Escape: the first open thing closes; with nothing open, the writer commits and closes. */
  const escape = () => {
    if (diff) setDiff(null);
    else if (findOpen) toggleFind();
    else if (versionsOpen) setVersionsOpen(false);
    else if (tagsOn) setTagsOn(false);
    else props.close();
  };

  // Escape is heard on the whole document: after a panel closes, focus may rest on nothing.
  // A field, menu or form that answers Escape itself stops it before it gets here.
  const latestEscape = useRef(escape);
  latestEscape.current = escape;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== 'Escape' || event.defaultPrevented) return;
      event.preventDefault();
      latestEscape.current();
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, []);

  const copyAll = async () => {
    const root = surface.ref.current;
    if (!root) return;
    const html = sanitizeProse(root.innerHTML);
    try {
      await navigator.clipboard.write([
        new ClipboardItem({
          'text/html': new Blob([html], { type: 'text/html' }),
          'text/plain': new Blob([proseLines(root)], { type: 'text/plain' }),
        }),
      ]);
    } catch {
      // No rich clipboard here: copy the selected text the ordinary way.
      root.focus();
      window.getSelection()?.selectAllChildren(root);
      exec('copy');
    }
    setCopied(true);
    setTimeout(() => setCopied(false), 1400);
  };

  const words = surface.words;
  const reading = readingTime(words);
  const wordText = `${wordLabel(words)}${reading ? ` · ${reading}` : ''}`;
  const showNav = width >= WIDE_ENOUGH_PX && !modes.focus;
  const appearanceButton = (
    <button
      type="button"
      className="bw-tool"
      title={appearanceTitle(modes.appearance)}
      onClick={props.nextAppearance}
    >
      {APPEARANCE_NAMES[modes.appearance]}
    </button>
  );

  const windowClasses = [
    'bw-window',
    `is-${modes.appearance}`,
    modes.book ? 'is-book' : '',
    modes.script ? 'is-script' : '',
    modes.focus ? 'is-focus' : '',
    tagsOn ? 'bw-markers-on' : '',
  ];
  const style = {
    '--bw-body-font': settings.bodyFont,
    '--bw-body-size': `${settings.bodySize}px`,
    '--bw-h1-font': settings.h1Font,
    '--bw-h1-size': `${settings.h1Size}px`,
    '--bw-h2-font': settings.h2Font,
    '--bw-h2-size': `${settings.h2Size}px`,
    '--bw-line': settings.lineHeight,
    '--bw-zoom': settings.editorZoom / 100,
  } as CSSProperties;

  let nav: ReactNode = null;
  if (showNav) {
    nav = (
      <>
        {request.previous && (
          <button type="button" className="bw-nav is-previous" onClick={() => props.go('previous')}>
            <span aria-hidden>←</span> {request.previous.title || 'Previous beat'}
          </button>
        )}
        {request.next && (
          <button type="button" className="bw-nav is-next" onClick={() => props.go('next')}>
            {request.next.title || 'Next beat'} <span aria-hidden>→</span>
          </button>
        )}
      </>
    );
  }

  return (
    <div
      className="bw-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) props.close();
      }}
    >
      {nav}
      <div
        className={windowClasses.filter(Boolean).join(' ')}
        style={style}
        role="dialog"
        aria-modal="true"
        aria-label={request.title || 'Scene Notes'}
      >
        {modes.focus ? (
          <div className="bw-focus-bar">
            <span className="bw-focus-title">{request.title || 'Scene Notes'}</span>
            <span className="bw-words">
              {wordText}
              {mode === 'research' ? ' · Research — not counted in goals' : ''}
            </span>
            <span className="bw-grow" />
            {appearanceButton}
            <button
              type="button"
              className="bw-tool"
              title="Exit focus mode — restores the toolbar"
              onClick={() => setModes((m) => ({ ...m, focus: false }))}
            >
              Exit focus
            </button>
          </div>
        ) : (
          <>
            <header className="bw-header">
              <div className="bw-heading">
                {request.techName && request.techName !== request.title && (
                  <span className="bw-tech">{request.techName}</span>
                )}
                <h2>{diff ? 'Changes this session' : request.title || 'Scene Notes'}</h2>
              </div>
              <CardModeButtons
                mode={mode}
                onChange={(next) => {
                  setMode(next);
                  request.onCardModeChange(next);
                }}
              />
              <CharacterChips
                chars={chars}
                allChars={request.allChars}
                colours={request.charColors}
                onChange={(next) => {
                  setChars(next);
                  request.onCharsChange(next);
                }}
              />
              <button
                type="button"
                className="bw-close"
                title="Close (Esc)"
                aria-label="Close the writer"
                onClick={props.close}
              >
                ✕
              </button>
            </header>
            {mode === 'research' && (
              <div className="bw-banner">This content will not appear in the manuscript</div>
            )}
            {request.onSynopsisChange && (
              <Synopsis
                value={request.synopsis ?? ''}
                placeholder={
                  request.note.trim()
                    ? openingText.replace(/\s+/g, ' ').trim().slice(0, 100)
                    : 'Brief synopsis of this beat…'
                }
                onChange={request.onSynopsisChange}
                registerFlush={props.registerFlush}
              />
            )}
            <ToolsRow
              findOpen={findOpen}
              snapshotCount={snapshots.shown.length}
              versionsOpen={versionsOpen}
              diffOpen={diff !== null}
              charCount={chars.length}
              charsOn={charsOn}
              tagCount={surface.tags}
              tagsOn={tagsOn}
              book={modes.book}
              script={modes.script}
              focus={modes.focus}
              cursorLock={modes.cursorLock}
              appearance={modes.appearance}
              settingsOpen={settingsOpen}
              onFind={toggleFind}
              onVersions={() => setVersionsOpen((open) => !open)}
              onDiff={() => (diff ? setDiff(null) : showDiff())}
              onChars={toggleChars}
              onTags={() => setTagsOn((on) => !on)}
              onBook={toggleBook}
              onScript={toggleScript}
              onFocus={() => setModes((m) => ({ ...m, focus: true }))}
              onCursorLock={() => setModes((m) => ({ ...m, cursorLock: !m.cursorLock }))}
              onAppearance={props.nextAppearance}
              onSettings={() => setSettingsOpen((open) => !open)}
            />
          </>
        )}
        <div className="bw-format-holder">
          <FormatRow
            exec={(command) => {
              surface.ref.current?.focus();
              exec(command);
            }}
            block={(kind) => {
              surface.ref.current?.focus();
              setBlock(kind);
            }}
            copied={copied}
            onCopy={() => void copyAll()}
            target={
              <WordTarget
                value={request.wordCountTarget}
                onChange={request.onWordCountTargetChange}
              />
            }
            words={wordText}
          />
          {modes.script && (
            <ScriptRow
              setRole={(role) => {
                const root = surface.ref.current;
                if (root) toggleScriptRole(root, role);
              }}
            />
          )}
        </div>
        {findOpen && !diff && (
          <FindBar
            query={surface.find.query}
            replacement={replacement}
            current={surface.find.current}
            count={surface.find.count}
            onQuery={(text) => surface.find.search(text)}
            onReplacement={setReplacement}
            onStep={surface.find.step}
            onReplace={() => surface.find.replace(replacement)}
            onReplaceAll={() => surface.find.replaceAll(replacement)}
            onClose={toggleFind}
          />
        )}
        {diff && (
          <DiffBar
            onContinue={() => setDiff(null)}
            onRevert={() => {
              surface.replaceWith(surface.opening);
              setDiff(null);
            }}
            onKeep={() => setDiff(null)}
          />
        )}
        <div className="bw-body">
          <div className="bw-scroll" ref={scroller}>
            {diff && <DiffView result={diff} />}
            <div className="bw-column" hidden={diff !== null}>
              {tagsOn && surface.tags === 0 && (
                <p className="bw-tags-hint">
                  Select text in your manuscript, right-click, and save it as a Story Question, Plot
                  Point, Character Motivation, or Detail.
                </p>
              )}
              <div
                ref={surface.ref}
                className="bw-surface"
                contentEditable
                suppressContentEditableWarning
                role="textbox"
                aria-multiline="true"
                aria-label="Beat text"
                spellCheck
                data-placeholder="Start writing…"
                onInput={surface.edited}
                onKeyDown={(event) => {
                  const root = surface.ref.current;
                  if (!root) return;
                  startParagraph(root, event.nativeEvent);
                  const handled = handleEditorKey(event.nativeEvent, root, {
                    scriptMode: modes.script,
                    smartQuotes: settings.smartQuotes,
                    toggleFind,
                    toggleBook,
                    toggleScript,
                  });
                  if (handled) {
                    event.preventDefault();
                    surface.edited();
                  }
                }}
                onPaste={(event) => {
                  event.preventDefault();
                  insertTransfer(event.clipboardData);
                }}
                onContextMenu={openTagMenu}
                onDragStart={(event) => event.preventDefault()}
                onDrop={(event) => {
                  event.preventDefault();
                  const point = document.caretRangeFromPoint?.(event.clientX, event.clientY);
                  if (point) {
                    const selection = window.getSelection();
                    selection?.removeAllRanges();
                    selection?.addRange(point);
                  }
                  insertTransfer(event.dataTransfer);
                }}
              />
            </div>
          </div>
          {versionsOpen && (
            <SnapshotList
              entries={snapshots.shown}
              unsaved={snapshots.unsaved}
              onSave={snapshots.save}
              onRestore={(entry) => {
                surface.replaceWith(entry.html);
                setDiff(null);
                setVersionsOpen(false);
              }}
              onRename={snapshots.rename}
              onDelete={snapshots.remove}
            />
          )}
          {settingsOpen && (
            <SettingsPanel
              settings={settings}
              onChange={props.setSettings}
              onReset={props.resetSettings}
              onClose={() => setSettingsOpen(false)}
            />
          )}
        </div>
        {tagMenu && (
          <TagMenu
            state={tagMenu}
            link={props.link}
            chars={chars}
            onTag={applyTag}
            onRemove={(tag) => {
              setTagMenu(null);
              removeTag(tag);
              surface.edited();
            }}
            onClose={closeTagMenu}
          />
        )}
        <footer className="bw-footer">
          <button
            type="button"
            className="bw-tool"
            disabled
            title="The sprint timer arrives with the writing aids"
          >
            Start Sprint
          </button>
          <span className="bw-grow" />
          {modes.focus && (
            <label className="bw-zoom">
              <span>Zoom</span>
              <input
                type="range"
                min={75}
                max={150}
                step={5}
                value={settings.editorZoom}
                onChange={(event) =>
                  props.setSettings({ ...settings, editorZoom: Number(event.target.value) })
                }
              />
            </label>
          )}
          <span className="bw-words">
            {wordLabel(words)} in note{reading ? ` · ${reading}` : ''}
          </span>
        </footer>
      </div>
    </div>
  );
}
