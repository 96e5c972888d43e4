// The "Starter Packs" menu: the curated technique sets, each opened in the drawer.
import { useCallback, useState } from 'react';
import { STARTER_PACKS, STARTER_PACKS_HINT, STARTER_PACKS_TITLE, starterPackLabel } from '../logic';
import type { StarterPack } from '../logic';
import { usePopoverDismiss, usePopoverPlacement } from '../../workspace';

interface PacksMenuProps {
  current: StarterPack | null;
  onChoose(pack: StarterPack): void;
}

export function PacksMenu({ current, onChoose }: PacksMenuProps) {
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const ref = usePopoverDismiss<HTMLDivElement>(open, close);
  const menuRef = usePopoverPlacement<HTMLDivElement>(open);
  return (
    <div className="qd-packs" ref={ref}>
      <button
        type="button"
        className={`qd-packs-button${current ? ' is-current' : ''}`}
        aria-haspopup="menu"
        aria-expanded={open}
        title={STARTER_PACKS_HINT}
        onClick={() => setOpen((was) => !was)}
      >
        {STARTER_PACKS_TITLE}
        <span className="qd-caret" aria-hidden="true">
          ▾
        </span>
      </button>
      {open && (
        <div ref={menuRef} className="qd-packs-menu" role="menu" aria-label={STARTER_PACKS_TITLE}>
          <div className="qd-packs-menu-head">
            <strong>{STARTER_PACKS_TITLE}</strong>
            <span>{STARTER_PACKS_HINT}</span>
          </div>
          {STARTER_PACKS.map((pack) => (
            <button
              key={pack.id}
              type="button"
              role="menuitem"
              className={`qd-pack-item${current?.id === pack.id ? ' is-current' : ''}`}
              onClick={() => {
                setOpen(false);
                onChoose(pack);
              }}
            >
              <span className="qd-pack-item-name">
                {starterPackLabel(pack)}
                <span className="qd-pack-item-count">{pack.techniqueIds.length} cards</span>
              </span>
              <span className="qd-pack-item-description">{pack.description}</span>
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
