// The three ways a page lists techniques, the switch between them, and the viewer that walks a
// page's list.
import { useState } from 'react';
import type { ReactNode } from 'react';
import { CardTile, CardViewer, ListRow, QuickScanButton } from '../cards';
import type { CardView } from '../cards';

export type ViewMode = 'grid' | 'list' | 'scan';

const MODES: readonly { mode: ViewMode; icon: string; label: string }[] = [
  { mode: 'grid', icon: '⊞', label: 'Card grid' },
  { mode: 'list', icon: '☰', label: 'List view' },
  { mode: 'scan', icon: '≡≡', label: 'Quick scan — names only' },
];

export function ViewSwitch({
  mode,
  onChange,
  labels,
}: {
  mode: ViewMode;
  onChange(mode: ViewMode): void;
  /** Other names for the three buttons (the Index writes them out). */
  labels?: Readonly<Record<ViewMode, string>>;
}) {
  return (
    <div className="lib-switch" role="group" aria-label="View">
      {MODES.map((entry) => (
        <button
          key={entry.mode}
          type="button"
          className={mode === entry.mode ? 'is-on' : ''}
          aria-pressed={mode === entry.mode}
          title={labels?.[entry.mode] ?? entry.label}
          aria-label={labels?.[entry.mode] ?? entry.label}
          onClick={() => onChange(entry.mode)}
        >
          {labels ? labels[entry.mode] : entry.icon}
        </button>
      ))}
    </div>
  );
}

export function TechniqueList<T extends CardView>({
  techniques,
  mode,
  onOpen,
}: {
  techniques: readonly T[];
  mode: ViewMode;
  onOpen(card: T): void;
}) {
  if (mode === 'list') {
    return (
      <div className="lib-list">
        {techniques.map((card) => (
          <ListRow key={card.id} card={card} action={() => onOpen(card)} favourite />
        ))}
      </div>
    );
  }
  if (mode === 'scan') {
    return (
      <div className="lib-scan-grid">
        {techniques.map((card) => (
          <QuickScanButton key={card.id} card={card} action={() => onOpen(card)} />
        ))}
      </div>
    );
  }
  return (
    <div className="lib-grid">
      {techniques.map((card) => (
        <CardTile key={card.id} card={card} action={() => onOpen(card)} favourite />
      ))}
    </div>
  );
}

/**
 * The viewer over a page's list: opened on one technique, walking its neighbours. Ids not in
 * the list (the list changed under it) still show, without neighbours.
 */
export function useListViewer(ids: readonly number[]): {
  open(id: number): void;
  viewer: ReactNode;
} {
  const [shown, setShown] = useState<number | null>(null);
  let viewer: ReactNode = null;
  if (shown !== null) {
    const at = ids.indexOf(shown);
    const previous = at > 0 ? ids[at - 1] : null;
    const next = at >= 0 && at < ids.length - 1 ? ids[at + 1] : null;
    viewer = (
      <CardViewer
        id={shown}
        onClose={() => setShown(null)}
        onPrevious={previous === null ? null : () => setShown(previous)}
        onNext={next === null ? null : () => setShown(next)}
      />
    );
  }
  return { open: setShown, viewer };
}
