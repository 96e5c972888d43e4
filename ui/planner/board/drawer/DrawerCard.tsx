// One card in the drawer: dragged onto the board or clicked in; its actions show on hover.
import type { DragEvent, KeyboardEvent } from 'react';
import type { PlannerCard } from '../../model';
import { DotColumns, cardColour, plannerCardLevels } from '../../../library';
import type { DropSide } from './favouriteOrder';

export interface DrawerCardProps {
  card: PlannerCard;
  /** A line under the card, e.g. where it sits on the board. */
  caption?: string;
  added: boolean;
  onAdd(): void;
  /** Favourites only: take the card out of the saved cards. */
  onRemove?(): void;
  onDragStart(event: DragEvent<HTMLElement>): void;
  onDragEnd(event: DragEvent<HTMLElement>): void;
  /** Reordering within a list: which side of this card a dragged card would land on. */
  dropSide?: DropSide | null;
  dragging?: boolean;
  onDragOver?(event: DragEvent<HTMLElement>): void;
  onDrop?(event: DragEvent<HTMLElement>): void;
}

function meta(card: PlannerCard): string {
  return [card.techniqueNumber, card.categoryName]
    .filter((part) => part && part !== '—')
    .join(' · ');
}

function hasLevels(card: PlannerCard): boolean {
  const levels = plannerCardLevels(card);
  return levels.speed + levels.demand + levels.tension > 0;
}

export function DrawerCard(props: DrawerCardProps) {
  const { card, caption, added, onAdd, onRemove, dropSide, dragging } = props;
  const onKey = (event: KeyboardEvent<HTMLElement>) => {
    if (event.target !== event.currentTarget) return;
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      onAdd();
    }
  };
  const classes = [
    'qd-card',
    added ? 'is-added' : '',
    dragging ? 'is-dragging' : '',
    dropSide ? `drop-${dropSide}` : '',
  ];
  return (
    <li
      className={classes.filter(Boolean).join(' ')}
      style={{ ['--lens' as string]: cardColour(card) }}
      draggable
      tabIndex={0}
      title={card.definition || undefined}
      onClick={onAdd}
      onKeyDown={onKey}
      onDragStart={props.onDragStart}
      onDragEnd={props.onDragEnd}
      onDragOver={props.onDragOver}
      onDrop={props.onDrop}
    >
      <span className="qd-card-lens" aria-hidden="true" />
      <span className="qd-card-body">
        <span className="qd-card-name">{card.name}</span>
        {(meta(card) || hasLevels(card)) && (
          <span className="qd-card-meta">
            {meta(card)} <DotColumns levels={plannerCardLevels(card)} />
          </span>
        )}
        {caption && <span className="qd-card-caption">{caption}</span>}
      </span>
      <span className="qd-card-actions">
        <button
          type="button"
          className="qd-add"
          onClick={(event) => {
            event.stopPropagation();
            onAdd();
          }}
        >
          {added ? '✓ Added' : '+ Add to track'}
        </button>
        {onRemove && (
          <button
            type="button"
            className="qd-remove"
            title="Remove from saved"
            aria-label="Remove from saved"
            onClick={(event) => {
              event.stopPropagation();
              onRemove();
            }}
          >
            ✕
          </button>
        )}
      </span>
    </li>
  );
}
