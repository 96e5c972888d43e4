// The "favourites" tab: saved technique cards and saved psych cards, each group in the writer's
// order, which they change by dragging a card within its group.
import { useRef, useState } from 'react';
import type { DragEvent } from 'react';
import type { CardId, PlannerCard } from '../../model';
import { useFavourites, usePsychFavourites } from '../../../shell';
import { beginDrag, endDrag } from '../dnd/dragSession';
import { savedCards } from './cardLists';
import type { SavedCard } from './cardLists';
import { DrawerCard } from './DrawerCard';
import { readFavouriteOrder, writeFavouriteOrder } from './drawerStorage';
import { moveFavourite, orderFavourites } from './favouriteOrder';
import type { DropSide } from './favouriteOrder';
import { useCardRecords } from './hooks';

interface TabProps {
  onAdd(card: PlannerCard, flashKey: string): void;
  isAdded(flashKey: string): boolean;
}

interface Target {
  id: CardId;
  side: DropSide;
}

function sideOf(event: DragEvent<HTMLElement>): DropSide {
  const box = event.currentTarget.getBoundingClientRect();
  return event.clientY < box.top + box.height / 2 ? 'before' : 'after';
}

export function FavouritesTab({ onAdd, isAdded }: TabProps) {
  const techniques = useFavourites();
  const psych = usePsychFavourites();
  const [order, setOrder] = useState<CardId[]>(readFavouriteOrder);
  const [dragged, setDragged] = useState<CardId | null>(null);
  const [target, setTarget] = useState<Target | null>(null);
  const draggedRef = useRef<SavedCard | null>(null);

  const saved = savedCards(techniques.favourites, psych.psychFavourites);
  const byId = new Map(saved.map((entry) => [entry.id, entry]));
  const ordered = orderFavourites(
    saved.map((entry) => entry.id),
    order,
  );
  const { lookup, loading } = useCardRecords(ordered);

  if (!techniques.isHydrated || !psych.isHydrated) return null;
  if (saved.length === 0) {
    return (
      <p className="qd-empty">
        Cards you heart in the library wait here, ready to drag onto the board.
      </p>
    );
  }

  const remove = (entry: SavedCard) => {
    if (entry.psych) psych.togglePsychFavourite(entry.key);
    else techniques.toggleFavourite(entry.key);
  };

  const finishDrag = () => {
    endDrag();
    draggedRef.current = null;
    setDragged(null);
    setTarget(null);
  };

  const card = (entry: SavedCard) => {
    const record = lookup(entry.id);
    if (!record) return null;
    const flashKey = `fav:${entry.id}`;
    const sameGroup = () => draggedRef.current?.psych === entry.psych;
    return (
      <DrawerCard
        key={entry.id}
        card={record}
        added={isAdded(flashKey)}
        onAdd={() => onAdd(record, flashKey)}
        onRemove={() => remove(entry)}
        dragging={dragged === entry.id}
        dropSide={target?.id === entry.id ? target.side : null}
        onDragStart={(event) => {
          beginDrag(event, { kind: 'fav', card: record });
          draggedRef.current = entry;
          // Marked after the browser has taken its drag image from the untouched card.
          requestAnimationFrame(() => {
            if (draggedRef.current === entry) setDragged(entry.id);
          });
        }}
        onDragEnd={finishDrag}
        onDragOver={(event) => {
          if (!sameGroup() || draggedRef.current?.id === entry.id) return;
          event.preventDefault();
          if (event.dataTransfer) event.dataTransfer.dropEffect = 'move';
          const side = sideOf(event);
          if (target?.id !== entry.id || target.side !== side) setTarget({ id: entry.id, side });
        }}
        onDrop={(event) => {
          const moving = draggedRef.current;
          if (!moving || !sameGroup()) return;
          event.preventDefault();
          event.stopPropagation();
          const next = moveFavourite(ordered, moving.id, entry.id, sideOf(event));
          setOrder(next);
          writeFavouriteOrder(next);
          finishDrag();
        }}
      />
    );
  };

  const group = (title: string, psychGroup: boolean) => {
    const entries = ordered
      .map((id) => byId.get(id)!)
      .filter((entry) => entry.psych === psychGroup);
    if (entries.length === 0) return null;
    const shown = entries.filter((entry) => lookup(entry.id));
    const missing = entries.length - shown.length;
    return (
      <section className="qd-group" aria-label={title}>
        <h3 className="qd-group-title">
          <span>{title}</span>
          <span className="qd-group-count">{entries.length}</span>
        </h3>
        <ul className="qd-list" onDragLeave={(event) => leaveList(event, setTarget)}>
          {shown.map(card)}
        </ul>
        {missing > 0 && (
          <p className="qd-note">
            {loading
              ? 'Loading…'
              : `${missing} saved ${missing === 1 ? 'card is' : 'cards are'} out of reach — the card library is offline.`}
          </p>
        )}
      </section>
    );
  };

  return (
    <>
      {group('Techniques', false)}
      {group('Psychology', true)}
    </>
  );
}

/** Clears the drop line once the pointer has left the list altogether. */
function leaveList(event: DragEvent<HTMLElement>, clear: (target: null) => void) {
  const next = event.relatedTarget as Node | null;
  if (!next || !event.currentTarget.contains(next)) clear(null);
}
