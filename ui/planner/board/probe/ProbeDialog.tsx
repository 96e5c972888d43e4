// The probe: a command-palette dialog that searches every scene and character entry as the writer
// types, and opens the chosen result from the keyboard or the pointer.
import { useCallback, useEffect, useId, useLayoutEffect, useMemo, useRef, useState } from 'react';
import type { ReactNode, KeyboardEvent as ReactKeyboardEvent } from 'react';
import { createPortal } from 'react-dom';
import type { ProbeInput, ProbeResults } from '../logic';
import { PROBE_EMPTY_HINT, PROBE_EMPTY_TITLE, PROBE_FOOTER, PROBE_PLACEHOLDER } from '../logic';
import type { ProbeItem } from './ProbeRows';
import { ProbeRow } from './ProbeRows';
import { useProbeSearch } from './useProbeSearch';
import './probe.css';

export interface ProbeDialogProps {
  open: boolean;
  /** Called for Escape, a press beside the dialog, and after a result has been opened. */
  onClose(): void;
  /** Every board and character record searched; keep it the same object while the dialog is open. */
  input: ProbeInput;
  onOpenScene(boardId: string, slot: number): void;
  onOpenCharacter(name: string): void;
}

/** Rows drawn at first; more follow as the selection or the scroll nears the end. */
const ROWS_AT_FIRST = 60;
const MORE_ROWS = 60;
const NEAR_END_ROWS = 8;
const NEAR_END_PX = 240;

function itemsOf(results: ProbeResults): ProbeItem[] {
  return [
    ...results.scenes.map((result): ProbeItem => ({ kind: 'scene', result })),
    ...results.characters.map((result): ProbeItem => ({ kind: 'character', result })),
  ];
}

export function ProbeDialog(props: ProbeDialogProps) {
  if (!props.open) return null;
  // Mounted only while open, so each opening starts from an empty field and a fresh selection.
  return createPortal(<ProbePalette {...props} />, document.body);
}

interface Selection {
  query: string;
  index: number;
  /** Keys scroll the list to the selection; the pointer already is where it points. */
  byKeys: boolean;
}

function ProbePalette(props: ProbeDialogProps) {
  const search = useProbeSearch(props.input);
  const { searchedQuery, results } = search;
  const items = useMemo(() => itemsOf(results), [results]);
  const ids = useId();
  const field = useRef<HTMLInputElement>(null);
  const list = useRef<HTMLUListElement>(null);
  // The page's handlers are read when used, so a page that passes new functions on each render
  // neither re-subscribes the Escape listener nor redraws every row.
  const handlers = useRef(props);
  useLayoutEffect(() => {
    handlers.current = props;
  });
  const pointer = useRef({ x: -1, y: -1 });

  // Selection and the drawn-row limit belong to one query; a new query starts them afresh.
  const [selection, setSelection] = useState<Selection>({ query: '', index: 0, byKeys: false });
  const selected =
    selection.query === searchedQuery ? Math.min(selection.index, items.length - 1) : 0;
  const [limit, setLimit] = useState({ query: '', rows: ROWS_AT_FIRST });
  const rows = Math.max(
    limit.query === searchedQuery ? limit.rows : ROWS_AT_FIRST,
    selected + 1 + NEAR_END_ROWS,
  );
  const showBoard = useMemo(
    () => results.scenes.some((scene) => scene.boardId !== results.scenes[0].boardId),
    [results],
  );

  const drawMore = useCallback(() => {
    setLimit({ query: searchedQuery, rows: rows + MORE_ROWS });
  }, [rows, searchedQuery]);

  useEffect(() => {
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    field.current?.focus();
    return () => {
      if (previous?.isConnected) previous.focus({ preventScroll: true });
    };
  }, []);

  // Escape belongs to the dialog wherever the focus is, before the board's own handlers see it.
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      event.stopPropagation();
      handlers.current.onClose();
    };
    window.addEventListener('keydown', onKey, true);
    return () => window.removeEventListener('keydown', onKey, true);
  }, []);

  useLayoutEffect(() => {
    if (list.current) list.current.scrollTop = 0;
  }, [searchedQuery]);

  useLayoutEffect(() => {
    const box = list.current;
    if (!box || !selection.byKeys) return;
    const row = box.querySelector<HTMLElement>(`[aria-selected="true"]`);
    if (!row) return;
    // The first row also shows its section heading above it.
    const top = selected === 0 ? 0 : row.offsetTop - 4;
    const bottom = row.offsetTop + row.offsetHeight + 4;
    if (top < box.scrollTop) box.scrollTop = top;
    else if (bottom > box.scrollTop + box.clientHeight) box.scrollTop = bottom - box.clientHeight;
  }, [selected, selection.byKeys, searchedQuery]);

  const open = useCallback((item: ProbeItem) => {
    const { onOpenScene, onOpenCharacter, onClose } = handlers.current;
    if (item.kind === 'scene') onOpenScene(item.result.boardId, item.result.slot);
    else onOpenCharacter(item.result.name);
    onClose();
  }, []);
  const openAt = useCallback((index: number) => open(items[index]), [open, items]);

  const selectByKeys = useCallback(
    (index: number) => setSelection({ query: searchedQuery, index, byKeys: true }),
    [searchedQuery],
  );
  // The web engine reports a pointer move when the list scrolls under a still pointer; only a
  // real move may take the selection from the keys.
  const point = useCallback(
    (index: number, x: number, y: number) => {
      if (x === pointer.current.x && y === pointer.current.y) return;
      pointer.current = { x, y };
      setSelection((current) =>
        current.query === searchedQuery && current.index === index
          ? current
          : { query: searchedQuery, index, byKeys: false },
      );
    },
    [searchedQuery],
  );

  const onKeyDown = (event: ReactKeyboardEvent<HTMLInputElement>) => {
    if (event.nativeEvent.isComposing) return;
    switch (event.key) {
      case 'ArrowDown':
      case 'ArrowUp': {
        event.preventDefault();
        if (items.length === 0) return;
        // Clamped at both ends: holding a key stops at the last result rather than jumping back.
        const step = event.key === 'ArrowDown' ? 1 : -1;
        selectByKeys(Math.max(0, Math.min(items.length - 1, selected + step)));
        return;
      }
      case 'Enter': {
        event.preventDefault();
        // A search still waiting for a pause in typing runs now, so Enter opens what was typed.
        const now = search.pending ? itemsOf(search.resultsNow().results)[0] : items[selected];
        if (now) open(now);
        return;
      }
      case 'Tab':
        // The field is the dialog's only stop; the focus must not wander to the board behind.
        event.preventDefault();
        return;
      default:
    }
  };

  const onScroll = () => {
    const box = list.current;
    if (
      box &&
      rows < items.length &&
      box.scrollTop + box.clientHeight > box.scrollHeight - NEAR_END_PX
    )
      drawMore();
  };

  const drawn = items.slice(0, rows);
  const sceneCount = results.scenes.length;
  const optionId = (index: number) => `${ids}-option-${index}`;
  const hasResults = items.length > 0;

  return (
    <div
      className="probe-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) props.onClose();
      }}
    >
      <div
        className="probe-dialog"
        role="dialog"
        aria-modal="true"
        aria-label="Probe search"
        // The search field keeps the focus, so the keys keep working after a click in the dialog.
        onMouseDown={(event) => {
          if (event.target !== field.current) event.preventDefault();
        }}
      >
        <div className="probe-search">
          <SearchGlyph className="probe-search-icon" />
          <input
            ref={field}
            className="probe-input"
            type="text"
            role="combobox"
            aria-expanded={hasResults}
            aria-controls={`${ids}-results`}
            aria-autocomplete="list"
            aria-activedescendant={hasResults ? optionId(selected) : undefined}
            placeholder={PROBE_PLACEHOLDER}
            spellCheck={false}
            autoComplete="off"
            value={search.query}
            onChange={(event) => search.setQuery(event.target.value)}
            onKeyDown={onKeyDown}
          />
        </div>

        <div className="probe-body" aria-busy={search.pending}>
          {searchedQuery === '' ? (
            <div className="probe-empty">
              <StackGlyph />
              <p className="probe-empty-title">{PROBE_EMPTY_TITLE}</p>
              <p className="probe-empty-hint">{PROBE_EMPTY_HINT}</p>
            </div>
          ) : !hasResults ? (
            <div className="probe-empty probe-none" role="status">
              <SearchGlyph className="probe-glyph" />
              <p className="probe-empty-title">{results.summary}</p>
            </div>
          ) : (
            <>
              <p className="probe-count" role="status">
                {results.summary}
              </p>
              <ul
                ref={list}
                id={`${ids}-results`}
                className="probe-results"
                role="listbox"
                aria-label="Results"
                onScroll={onScroll}
              >
                {drawn.map((item, index) => (
                  <ProbeSection key={optionId(index)} index={index} sceneCount={sceneCount}>
                    <ProbeRow
                      item={item}
                      index={index}
                      id={optionId(index)}
                      query={searchedQuery}
                      selected={index === selected}
                      showBoard={showBoard}
                      onPoint={point}
                      onOpen={openAt}
                    />
                  </ProbeSection>
                ))}
              </ul>
            </>
          )}
        </div>

        <div className="probe-footer">
          <span className="probe-footer-keys">
            {PROBE_FOOTER.split(/(↑↓|Enter)/).map((part, index) =>
              part === '↑↓' || part === 'Enter' ? <kbd key={index}>{part}</kbd> : part,
            )}
          </span>
          <button type="button" className="probe-esc" onClick={props.onClose} tabIndex={-1}>
            <kbd>Esc</kbd>
          </button>
        </div>
      </div>
    </div>
  );
}

/** A row, preceded by its section's heading when it is the first of its kind. */
function ProbeSection({
  index,
  sceneCount,
  children,
}: {
  index: number;
  sceneCount: number;
  children: ReactNode;
}) {
  const heading =
    index === 0 && sceneCount > 0 ? 'Scenes' : index === sceneCount ? 'Characters' : null;
  return (
    <>
      {heading && (
        <li role="presentation" className="probe-section">
          {heading}
        </li>
      )}
      {children}
    </>
  );
}

function SearchGlyph({ className }: { className: string }) {
  return (
    <svg className={className} viewBox="0 0 20 20" aria-hidden="true">
      <circle cx="8.5" cy="8.5" r="5.75" />
      <path d="M13 13l4.25 4.25" />
    </svg>
  );
}

/** A scene card with its beats fanned beneath it. */
function StackGlyph() {
  return (
    <svg className="probe-glyph" viewBox="0 0 40 40" aria-hidden="true">
      <rect x="9" y="6" width="22" height="13" rx="3" />
      <rect x="11" y="22" width="18" height="5" rx="2" className="probe-glyph-beat" />
      <rect x="11" y="29.5" width="18" height="5" rx="2" className="probe-glyph-beat" />
    </svg>
  );
}
