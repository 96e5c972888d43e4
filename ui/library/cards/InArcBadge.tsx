// Where the writer has used a card on the planner's boards: one pill, or a pill that unfolds
// the list when the card is used more than once.
import { useEffect, useRef, useState } from 'react';
import { Link } from 'react-router-dom';
import { useArcContext } from '../../shell';
import { usageLabel, usagePill } from './usage';

export function InArcBadge({ id }: { id: number }) {
  const usages = useArcContext().getUsages(id);
  const [open, setOpen] = useState(false);
  const root = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    if (!open) return undefined;
    const onPress = (event: PointerEvent) => {
      if (!root.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', onPress);
    return () => document.removeEventListener('pointerdown', onPress);
  }, [open]);
  const pill = usagePill(usages);
  if (pill === null) return null;
  const stop = (event: { stopPropagation(): void }) => event.stopPropagation();
  if (usages.length === 1) {
    return (
      <Link
        to="/planner"
        className="lib-arc"
        title={`In arc: ${usages[0].plannerName}`}
        onClick={stop}
        onKeyDown={stop}
      >
        <span aria-hidden="true">▸</span> {pill}
      </Link>
    );
  }
  return (
    <span ref={root} className="lib-arc-wrap" onClick={stop} onKeyDown={stop}>
      <button type="button" className="lib-arc" aria-expanded={open} onClick={() => setOpen(!open)}>
        <span aria-hidden="true">▸</span> {pill} <span aria-hidden="true">▾</span>
      </button>
      {open && (
        <span className="lib-arc-list" role="list">
          {usages.map((usage) => (
            <Link
              key={`${usage.plannerId}:${usage.slotIndex}`}
              to="/planner"
              role="listitem"
              className="lib-arc-item"
            >
              <span className="lib-arc-slot">{usageLabel(usage)}</span>
              <span className="lib-arc-board">{usage.plannerName}</span>
            </Link>
          ))}
        </span>
      )}
    </span>
  );
}
