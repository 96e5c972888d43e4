// The starter bar above the board: pacing warnings, the four starter cards and "Marker", each
// dragged onto the board or added with a click.
import { useCallback, useState } from 'react';
import type { PlannerCard } from '../../model';
import { BUILT_IN_CARDS, STARTER_CARD_IDS } from '../../model';
import { usePopoverDismiss } from '../../workspace';
import { beginDrag, endDrag } from '../dnd/dragSession';
import { cardColour } from '../../../library';

const STARTERS: PlannerCard[] = STARTER_CARD_IDS.map(
  (id) => BUILT_IN_CARDS.find((card) => card.id === id) as PlannerCard,
);

function PacingButton({ warnings }: { warnings: string[] }) {
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const ref = usePopoverDismiss<HTMLDivElement>(open, close);
  if (warnings.length === 0) return null;
  return (
    <div className="sm-pacing" ref={ref}>
      <button
        type="button"
        className="sm-pacing-button"
        title="Pacing warnings"
        aria-label="Pacing warnings"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        ⚠ <span>{warnings.length}</span>
      </button>
      {open && (
        <div className="sm-pacing-list" role="dialog" aria-label="Pacing">
          <h4>Pacing</h4>
          <ul>
            {warnings.map((warning) => (
              <li key={warning}>{warning}</li>
            ))}
          </ul>
        </div>
      )}
    </div>
  );
}

export function StarterBar({
  warnings,
  onAdd,
  onAddMarker,
}: {
  warnings: string[];
  onAdd(card: PlannerCard): void;
  onAddMarker(): void;
}) {
  return (
    <div className="sm-starter" role="toolbar" aria-label="Starter beats">
      <PacingButton warnings={warnings} />
      <span className="sm-starter-hint">drag · click</span>
      {STARTERS.map((card) => (
        <button
          key={card.id}
          type="button"
          className="sm-starter-card"
          style={{ ['--lens' as string]: cardColour(card) }}
          title={`${card.name} — drag to arc or click to add`}
          draggable
          onDragStart={(event) => beginDrag(event, { kind: 'fav', card })}
          onDragEnd={() => endDrag()}
          onClick={() => onAdd(card)}
        >
          <span className="sm-starter-dot" aria-hidden />
          {card.name}
        </button>
      ))}
      <button
        type="button"
        className="sm-starter-card is-marker"
        title="Timeline Marker — drag to position between cards, or click to add at end"
        draggable
        onDragStart={(event) => beginDrag(event, { kind: 'new-marker' })}
        onDragEnd={() => endDrag()}
        onClick={onAddMarker}
      >
        <span className="sm-starter-marker" aria-hidden />
        Marker
      </button>
    </div>
  );
}
