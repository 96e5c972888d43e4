// The card drawer beside the board: the cards on this board ("arc"), the writer's saved cards
// ("favourites") and the curated starter packs, each dragged onto the board or clicked in.
import { useCallback, useState } from 'react';
import type { PlannerBoard, PlannerCard } from '../../model';
import type { StarterPack } from '../logic';
import { ArcTab } from './ArcTab';
import { FavouritesTab } from './FavouritesTab';
import { useFlash } from './hooks';
import { PacksMenu } from './PacksMenu';
import { PackView } from './PackView';
import './drawer.css';

export interface CardDrawerProps {
  board: PlannerBoard;
  /** Places the card as a click does (the active track's first free cell, else the board's). */
  onAddCard(card: PlannerCard): void;
  className?: string;
}

type Tab = 'arc' | 'favourites';

const TABS: readonly Tab[] = ['arc', 'favourites'];

export function CardDrawer({ board, onAddCard, className }: CardDrawerProps) {
  const [tab, setTab] = useState<Tab>('arc');
  const [pack, setPack] = useState<StarterPack | null>(null);
  const { flash, isLit } = useFlash();
  const add = useCallback(
    (card: PlannerCard, flashKey: string) => {
      onAddCard(card);
      flash(flashKey);
    },
    [onAddCard, flash],
  );

  return (
    <aside className={`qd-drawer${className ? ` ${className}` : ''}`} aria-label="Card drawer">
      <div className="qd-bar">
        {pack === null ? (
          <div className="qd-tabs" role="tablist">
            {TABS.map((name) => (
              <button
                key={name}
                type="button"
                role="tab"
                aria-selected={tab === name}
                className={`qd-tab${tab === name ? ' is-active' : ''}`}
                onClick={() => setTab(name)}
              >
                {name}
              </button>
            ))}
          </div>
        ) : (
          <button type="button" className="qd-back" onClick={() => setPack(null)}>
            ← My cards
          </button>
        )}
        <PacksMenu current={pack} onChoose={setPack} />
      </div>
      <div className="qd-scroll">
        {pack !== null ? (
          <PackView pack={pack} onAdd={add} isAdded={isLit} />
        ) : tab === 'arc' ? (
          <ArcTab board={board} onAdd={add} isAdded={isLit} />
        ) : (
          <FavouritesTab onAdd={add} isAdded={isLit} />
        )}
      </div>
      <p className="qd-foot">drag · click</p>
    </aside>
  );
}
