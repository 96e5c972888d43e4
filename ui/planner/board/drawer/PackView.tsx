// A starter pack opened in the drawer: its cards, once fetched.
import { useEffect, useState } from 'react';
import type { PlannerCard } from '../../model';
import { plannerCards } from '../../workspace';
import { beginDrag, endDrag } from '../dnd/dragSession';
import { starterPackLabel } from '../logic';
import type { StarterPack } from '../logic';
import { DrawerCard } from './DrawerCard';
import { PackLoader } from './packLoader';

/** Packs stay resolved for the life of the app, across boards and page visits. */
let sharedLoader: PackLoader | null = null;
function packLoader(): PackLoader {
  sharedLoader ??= new PackLoader(plannerCards());
  return sharedLoader;
}

interface PackViewProps {
  pack: StarterPack;
  onAdd(card: PlannerCard, flashKey: string): void;
  isAdded(flashKey: string): boolean;
}

export function PackView({ pack, onAdd, isAdded }: PackViewProps) {
  const [cards, setCards] = useState<{ packId: string; list: PlannerCard[] } | null>(() => {
    const ready = packLoader().ready(pack);
    return ready ? { packId: pack.id, list: ready } : null;
  });
  useEffect(() => {
    let live = true;
    void packLoader()
      .load(pack)
      .then((list) => {
        if (live) setCards({ packId: pack.id, list });
      });
    return () => {
      live = false;
    };
  }, [pack]);
  const list = cards?.packId === pack.id ? cards.list : null;

  return (
    <div className="qd-pack">
      <div className="qd-pack-head">
        <h3 className="qd-pack-title">{starterPackLabel(pack)}</h3>
        <p className="qd-pack-description">{pack.description}</p>
      </div>
      {list === null ? (
        <p className="qd-loading">
          <span className="qd-spinner" aria-hidden="true" />
          Loading pack…
        </p>
      ) : list.length === 0 ? (
        <p className="qd-empty">
          This pack’s cards come from the card library, which can’t be reached right now.
        </p>
      ) : (
        <ul className="qd-list">
          {list.map((card) => {
            const flashKey = `pack:${card.id}`;
            return (
              <DrawerCard
                key={card.id}
                card={card}
                added={isAdded(flashKey)}
                onAdd={() => onAdd(card, flashKey)}
                onDragStart={(event) => beginDrag(event, { kind: 'fav', card })}
                onDragEnd={() => endDrag()}
              />
            );
          })}
        </ul>
      )}
    </div>
  );
}
