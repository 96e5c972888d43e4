// The editing surface of one open beat: filling it on opening, handing its prose back (on
// close, when moving on, a second after the last edit and whenever the workspace flushes),
// the word count, and the find marks.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { sanitizeProse } from '../../platform/safeHtml';
import { isHtmlProse, plainProseToHtml } from '../model';
import {
  CHARACTER_CLASS,
  FIND_CLASS,
  FIND_CURRENT_CLASS,
  SENSE_CLASS,
  committedHtml,
  markMatches,
  proseLines,
  removeMarks,
  replaceAllMatches,
} from './logic/editorDom';
import { countWords } from './logic/words';

/** The editor's markup for a stored prose value. */
export function openingHtml(note: string): string {
  return isHtmlProse(note) ? sanitizeProse(note) : plainProseToHtml(note);
}

/** How long after the last edit the prose is handed over, so a crash loses at most this. */
export const COMMIT_DELAY_MS = 1000;
const COUNT_DELAY_MS = 300;

export interface Surface {
  ref: React.RefObject<HTMLDivElement>;
  /** The markup the beat opened with (Track Changes and "Revert to original" read it). */
  opening: string;
  words: number;
  tags: number;
  commit(): void;
  /** Called after every change of the text, typed or made by a tool. */
  edited(): void;
  /** Replace the whole text (restore, revert): sanitised as on opening. */
  replaceWith(html: string): void;
  text(): string;
  find: FindState;
}

export interface FindState {
  query: string;
  current: number;
  count: number;
  search(query: string, keep?: number): void;
  step(step: 1 | -1): void;
  replace(replacement: string): void;
  replaceAll(replacement: string): void;
  clear(): void;
}

export function useSurface(
  note: string,
  onNoteChange: (html: string | null) => void,
  afterEdit: () => void,
): Surface {
  const ref = useRef<HTMLDivElement>(null);
  const opening = useMemo(() => openingHtml(note), [note]);
  const committed = useRef<string | null>(note === '' ? null : note);
  const handOver = useRef(onNoteChange);
  handOver.current = onNoteChange;
  const after = useRef(afterEdit);
  after.current = afterEdit;
  const commitTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const countTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const [words, setWords] = useState(0);
  const [tags, setTags] = useState(0);

  const count = useCallback(() => {
    const surface = ref.current;
    if (!surface) return;
    setWords(countWords(proseLines(surface)));
    setTags(surface.querySelectorAll('.beat-marker').length);
    // A counting pass takes away the sense highlights: they belong to the text as it was.
    if (surface.querySelector(`.${SENSE_CLASS}`)) removeMarks(surface, [SENSE_CLASS]);
  }, []);

  const commit = useCallback(() => {
    if (commitTimer.current) clearTimeout(commitTimer.current);
    commitTimer.current = null;
    const surface = ref.current;
    if (!surface) return;
    const empty = proseLines(surface).trim() === '' && !surface.querySelector('hr');
    const value = empty ? null : sanitizeProse(committedHtml(surface));
    if (value === committed.current) return;
    committed.current = value;
    handOver.current(value);
  }, []);

  const edited = useCallback(() => {
    if (commitTimer.current) clearTimeout(commitTimer.current);
    commitTimer.current = setTimeout(commit, COMMIT_DELAY_MS);
    if (countTimer.current) clearTimeout(countTimer.current);
    countTimer.current = setTimeout(count, COUNT_DELAY_MS);
    after.current();
  }, [commit, count]);

  // Opening: the surface is filled once; from here on it holds the text.
  useEffect(() => {
    const surface = ref.current;
    if (!surface) return;
    surface.innerHTML = opening;
    // Enter makes paragraphs, as the editor's own markup has them.
    document.execCommand('defaultParagraphSeparator', false, 'p');
    count();
    const caret = setTimeout(() => {
      surface.focus();
      const selection = window.getSelection();
      selection?.selectAllChildren(surface);
      selection?.collapseToEnd();
    }, 60);
    return () => {
      clearTimeout(caret);
      if (countTimer.current) clearTimeout(countTimer.current);
    };
  }, [opening, count]);

  const replaceWith = useCallback(
    (html: string) => {
      const surface = ref.current;
      if (!surface) return;
      surface.innerHTML = sanitizeProse(html);
      count();
      edited();
    },
    [count, edited],
  );

  const text = useCallback(() => (ref.current ? proseLines(ref.current) : ''), []);

  // ---- find ----
  const [query, setQuery] = useState('');
  const [current, setCurrent] = useState(0);
  const [matches, setMatches] = useState(0);
  const marks = useRef<HTMLElement[]>([]);

  const show = useCallback((index: number) => {
    marks.current.forEach((mark, i) => mark.classList.toggle(FIND_CURRENT_CLASS, i === index));
    marks.current[index]?.scrollIntoView({ block: 'center' });
    setCurrent(index);
  }, []);

  const search = useCallback(
    (next: string, keep = 0) => {
      setQuery(next);
      const surface = ref.current;
      if (!surface) return;
      marks.current = markMatches(surface, next);
      setMatches(marks.current.length);
      if (marks.current.length) show(Math.min(keep, marks.current.length - 1));
      else setCurrent(0);
    },
    [show],
  );

  const find: FindState = {
    query,
    current,
    count: matches,
    search,
    step: (step) => {
      const total = marks.current.length;
      if (total) show((current + step + total) % total);
    },
    replace: (replacement) => {
      const mark = marks.current[current];
      if (!mark) return;
      mark.replaceWith(document.createTextNode(replacement));
      search(query, current);
      edited();
    },
    replaceAll: (replacement) => {
      const surface = ref.current;
      if (!surface || query.trim() === '') return;
      replaceAllMatches(surface, query, replacement);
      marks.current = [];
      setMatches(0);
      setCurrent(0);
      edited();
    },
    clear: () => {
      if (ref.current) removeMarks(ref.current, [FIND_CLASS, FIND_CURRENT_CLASS]);
      marks.current = [];
      setQuery('');
      setMatches(0);
      setCurrent(0);
    },
  };

  return { ref, opening, words, tags, commit, edited, replaceWith, text, find };
}

export { CHARACTER_CLASS };
