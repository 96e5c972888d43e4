// "Search techniques…": finds tool cards, templates, technique cards and psych cards as the
// writer types; a result is clicked onto the board or dragged to a place on it.
import { useCallback, useMemo, useRef, useState } from 'react';
import type { DragEvent } from 'react';
import type { PlannerCard } from '../../model';
import { plannerCards } from '../../workspace';
import { beginDrag, endDrag } from '../dnd/dragSession';
import { matchToolCards } from './cardLists';
import { usePopoverDismiss, usePopoverPlacement } from '../../workspace';
import { useFlash } from './hooks';
import { SearchResults } from './SearchResults';
import { TEMPLATE_HIT_LIMIT } from './templateHits';
import type { TemplateHit } from './templateHits';
import { useServiceSearch } from './useServiceSearch';
import './drawer.css';

export interface CardSearchProps {
  /** Places the card as a click does (the active track's first free cell, else the board's). */
  onAddCard(card: PlannerCard): void;
  /** Structure and stack templates whose names contain the text. */
  templates?: (text: string) => readonly TemplateHit[];
  onChooseTemplate?(hit: TemplateHit): void;
  className?: string;
}

export const SEARCH_PLACEHOLDER = 'Search techniques…';
export const SEARCH_HINT = 'Drag to add · hover to reveal options · click to browse';

export function CardSearch({ onAddCard, templates, onChooseTemplate, className }: CardSearchProps) {
  const [text, setText] = useState('');
  const [open, setOpen] = useState(false);
  const [passing, setPassing] = useState(false);
  const field = useRef<HTMLInputElement>(null);
  const query = text.trim();
  const state = useServiceSearch(text);
  const { flash, isLit } = useFlash();
  const close = useCallback(() => setOpen(false), []);
  const ref = usePopoverDismiss<HTMLDivElement>(open, close);
  const listRef = usePopoverPlacement<HTMLDivElement>(open && query !== '');

  const toolCards = useMemo(() => matchToolCards(query), [query]);
  const templateHits = useMemo(
    () => (query && templates ? templates(query).slice(0, TEMPLATE_HIT_LIMIT) : []),
    [query, templates],
  );
  const service = state.status === 'done' && state.text === query ? state : null;

  // A card from the results is added to the card cache first, so the board can show it.
  const add = (card: PlannerCard) => {
    plannerCards().put(card);
    onAddCard(card);
    flash(String(card.id));
  };
  const dragStart = (event: DragEvent<HTMLElement>, card: PlannerCard) => {
    plannerCards().put(card);
    beginDrag(event, { kind: 'search', card });
    // Let drops through to the board under the list once the drag image has been taken.
    requestAnimationFrame(() => setPassing(true));
  };
  const dragEnd = (event: DragEvent<HTMLElement>) => {
    endDrag();
    setPassing(false);
    if (event.dataTransfer?.dropEffect !== 'none') setOpen(false);
  };

  return (
    <div className={`qs-search${className ? ` ${className}` : ''}`} ref={ref}>
      <div className="qs-field">
        <svg className="qs-icon" viewBox="0 0 16 16" aria-hidden="true">
          <circle cx="7" cy="7" r="4.5" />
          <path d="M10.5 10.5 14 14" />
        </svg>
        <input
          ref={field}
          type="text"
          value={text}
          placeholder={SEARCH_PLACEHOLDER}
          aria-label={SEARCH_PLACEHOLDER}
          spellCheck={false}
          autoComplete="off"
          onChange={(event) => {
            setText(event.target.value);
            setOpen(true);
          }}
          onFocus={() => setOpen(true)}
          onKeyDown={(event) => {
            if (event.key === 'Escape') setOpen(false);
          }}
        />
        {text !== '' && (
          <button
            type="button"
            className="qs-clear"
            title="Clear search"
            aria-label="Clear search"
            onClick={() => {
              setText('');
              setOpen(false);
              field.current?.focus();
            }}
          >
            ✕
          </button>
        )}
      </div>
      <p className="qs-hint">{SEARCH_HINT}</p>
      {open && query !== '' && (
        <SearchResults
          toolCards={toolCards}
          templates={templateHits}
          service={service}
          passing={passing}
          listRef={listRef}
          isAdded={(card) => isLit(String(card.id))}
          onAdd={add}
          onChooseTemplate={(hit) => {
            setOpen(false);
            onChooseTemplate?.(hit);
          }}
          onDragStart={dragStart}
          onDragEnd={dragEnd}
        />
      )}
    </div>
  );
}
