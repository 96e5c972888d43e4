// The "arc" tab: every technique and psych card already on the board, with the scene it sits in,
// so a card used once can be dragged in again.
import type { PlannerBoard, PlannerCard } from '../../model';
import { beginDrag, endDrag } from '../dnd/dragSession';
import { arcEntries } from './cardLists';
import { DrawerCard } from './DrawerCard';
import { useCardRecords } from './hooks';

interface ArcTabProps {
  board: PlannerBoard;
  onAdd(card: PlannerCard, flashKey: string): void;
  isAdded(flashKey: string): boolean;
}

export function ArcTab({ board, onAdd, isAdded }: ArcTabProps) {
  const entries = arcEntries(board);
  const { lookup } = useCardRecords(entries.map((entry) => entry.id));
  const shown = entries.flatMap((entry) => {
    const card = lookup(entry.id);
    return card ? [{ entry, card }] : [];
  });
  if (shown.length === 0) {
    return <p className="qd-empty">Add techniques to your arc to see them here.</p>;
  }
  return (
    <ul className="qd-list">
      {shown.map(({ entry, card }) => {
        const flashKey = `arc:${entry.id}`;
        return (
          <DrawerCard
            key={entry.id}
            card={card}
            caption={entry.caption}
            added={isAdded(flashKey)}
            onAdd={() => onAdd(card, flashKey)}
            onDragStart={(event) => beginDrag(event, { kind: 'fav', card })}
            onDragEnd={() => endDrag()}
          />
        );
      })}
    </ul>
  );
}
