// The technique card's three small forms: the 3:4 tile, the list row and the quick-scan
// button. They take a technique record or a planner's card alike.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { CSSProperties, KeyboardEvent, ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { DotColumns } from './Dimensions';
import { techniqueLevels } from './dimensions';
import type { Levels } from './dimensions';
import { FavouriteButton } from './FavouriteButton';
import { InArcBadge } from './InArcBadge';
import { cardColour, cardStyle } from './lenses';
import { clip } from './records';
import { TOUCH_HOLD_MS, scrollSeconds } from './scroll';

/** What the small views read of a card. */
export interface CardView {
  id: number;
  techniqueNumber: string;
  name: string;
  definition: string;
  categoryName: string;
  lensColor?: string | null;
  pacingDelta?: string | null;
  cognitiveLoad?: string | null;
  powerSuspense?: number | null;
}

/** A click handler, or a route the view leads to. */
export type CardAction = (() => void) | string;

function useAction(action: CardAction): () => void {
  const navigate = useNavigate();
  return typeof action === 'string' ? () => navigate(action) : action;
}

function onActivate(run: () => void) {
  return (event: KeyboardEvent<HTMLElement>) => {
    if (event.target !== event.currentTarget) return;
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      run();
    }
  };
}

/**
 * The definition's scroll: while hovered (or after a touch hold) the text moves up through its
 * whole length and back when let go. A touch released after a hold is not a click.
 */
export function useDefinitionScroll() {
  const box = useRef<HTMLDivElement>(null);
  const text = useRef<HTMLParagraphElement>(null);
  const holdTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const held = useRef(false);
  const [overflow, setOverflow] = useState(0);
  const [scrolling, setScrolling] = useState(false);

  const measure = useCallback(() => {
    if (!box.current || !text.current) return;
    setOverflow(Math.max(0, text.current.scrollHeight - box.current.clientHeight));
  }, []);
  useEffect(() => {
    measure();
    return () => {
      if (holdTimer.current) clearTimeout(holdTimer.current);
    };
  }, [measure]);

  const start = () => {
    measure();
    setScrolling(true);
  };
  const stop = () => setScrolling(false);
  const seconds = scrollSeconds(overflow);
  const style: CSSProperties = {
    transform: scrolling && overflow > 0 ? `translateY(-${overflow}px)` : 'translateY(0)',
    transitionDuration: `${scrolling ? seconds : Math.min(seconds, 0.6)}s`,
  };
  return {
    box,
    text,
    style,
    overflowing: overflow > 0,
    handlers: {
      onMouseEnter: start,
      onMouseLeave: stop,
      onTouchStart: () => {
        held.current = false;
        holdTimer.current = setTimeout(() => {
          held.current = true;
          start();
        }, TOUCH_HOLD_MS);
      },
      onTouchEnd: (event: { preventDefault(): void }) => {
        if (holdTimer.current) clearTimeout(holdTimer.current);
        holdTimer.current = null;
        if (held.current) {
          // Keeps the browser from turning the released hold into a click.
          event.preventDefault();
          held.current = false;
          stop();
        }
      },
    },
  };
}

export interface CardTileProps {
  card: CardView;
  action: CardAction;
  favourite?: boolean;
  /** Levels when the card is not a technique (a psych card held by the planner). */
  levels?: Levels;
  className?: string;
}

export function CardTile({ card, action, favourite, levels, className }: CardTileProps) {
  const run = useAction(action);
  const scroll = useDefinitionScroll();
  const colour = cardColour(card);
  return (
    <div
      className={`lib-tile${className ? ` ${className}` : ''}`}
      style={cardStyle(colour)}
      role="button"
      tabIndex={0}
      aria-label={card.name}
      onClick={run}
      onKeyDown={onActivate(run)}
      {...scroll.handlers}
    >
      {favourite && (
        <span className="lib-tile-heart">
          <FavouriteButton id={card.id} overlay />
        </span>
      )}
      <h3 className="lib-tile-name">{card.name}</h3>
      <div ref={scroll.box} className={`lib-tile-def${scroll.overflowing ? ' is-long' : ''}`}>
        <p ref={scroll.text} style={scroll.style}>
          {card.definition}
        </p>
      </div>
      <div className="lib-tile-foot">
        <span className="lib-tile-cat">{card.categoryName}</span>
        <span className="lib-tile-num">{card.techniqueNumber}</span>
        <InArcBadge id={card.id} />
        <DotColumns levels={levels ?? techniqueLevels(card)} />
      </div>
    </div>
  );
}

export interface ListRowProps {
  card: CardView;
  action: CardAction;
  tag?: string;
  favourite?: boolean;
  /** Extra controls at the row's end (the planner's add and remove buttons). */
  trailing?: ReactNode;
}

export function ListRow({ card, action, tag, favourite, trailing }: ListRowProps) {
  const run = useAction(action);
  return (
    <div
      className="lib-row"
      style={cardStyle(cardColour(card))}
      role="button"
      tabIndex={0}
      onClick={run}
      onKeyDown={onActivate(run)}
    >
      <span className="lib-row-bar" aria-hidden="true" />
      <span className="lib-row-main">
        <span className="lib-row-name">{card.name}</span>
        <span className="lib-row-meta">
          {card.techniqueNumber} · {card.categoryName}
          {tag ? ` · ${tag}` : ''}
        </span>
        <InArcBadge id={card.id} />
      </span>
      <span className="lib-row-def">{clip(card.definition)}</span>
      {favourite && <FavouriteButton id={card.id} />}
      {trailing}
      <span className="lib-row-go" aria-hidden="true">
        →
      </span>
    </div>
  );
}

export function QuickScanButton({ card, action }: { card: CardView; action: CardAction }) {
  const run = useAction(action);
  return (
    <button
      type="button"
      className="lib-scan"
      style={{ borderLeftColor: cardColour(card) }}
      onClick={run}
    >
      <span className="lib-scan-num">{card.techniqueNumber}</span>
      <span className="lib-scan-name">{card.name}</span>
    </button>
  );
}
