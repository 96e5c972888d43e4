// The dimension dots of a card: small columns on tiles and rows, and the badge that explains
// them on a full card.
import { useEffect, useRef, useState } from 'react';
import { DIMENSIONS, hasAnyLevel } from './dimensions';
import type { Dimension, Levels } from './dimensions';

function Dots({ dimension, level }: { dimension: Dimension; level: number }) {
  return (
    <span className="lib-dots" style={{ color: dimension.colour }} aria-hidden="true">
      {Array.from({ length: level }, (_, i) => (
        <span key={i} className="lib-dot" />
      ))}
    </span>
  );
}

/** One column of dots per dimension above level 0, with the dimension's name as tooltip. */
export function DotColumns({ levels }: { levels: Levels }) {
  if (!hasAnyLevel(levels)) return null;
  return (
    <span className="lib-dot-columns">
      {DIMENSIONS.filter((d) => levels[d.key] > 0).map((d) => (
        <span key={d.key} className="lib-dot-column" title={d.label}>
          <Dots dimension={d} level={levels[d.key]} />
        </span>
      ))}
    </span>
  );
}

/** The dots with a panel naming each level; hover or click opens it. */
export function DimensionsBadge({ levels }: { levels: Levels }) {
  const [open, setOpen] = useState(false);
  const [pinned, setPinned] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!open) return undefined;
    const onPress = (event: PointerEvent) => {
      if (!root.current?.contains(event.target as Node)) {
        setOpen(false);
        setPinned(false);
      }
    };
    document.addEventListener('pointerdown', onPress);
    return () => document.removeEventListener('pointerdown', onPress);
  }, [open]);
  if (!hasAnyLevel(levels)) return null;
  const shown = DIMENSIONS.filter((d) => levels[d.key] > 0);
  return (
    <div
      ref={root}
      className="lib-badge"
      onMouseEnter={() => setOpen(true)}
      onMouseLeave={() => {
        if (!pinned) setOpen(false);
      }}
    >
      <button
        type="button"
        className="lib-badge-button"
        aria-label="View pacing properties"
        aria-expanded={open}
        onClick={(event) => {
          event.stopPropagation();
          setPinned(!pinned);
          setOpen(!pinned);
        }}
      >
        {shown.map((d) => (
          <span key={d.key} className="lib-dot-column">
            <Dots dimension={d} level={levels[d.key]} />
          </span>
        ))}
      </button>
      {open && (
        <div className="lib-badge-panel" role="dialog" aria-label="Pacing properties">
          {shown.map((d) => {
            const [label, description] = d.levels[levels[d.key] - 1];
            return (
              <div key={d.key} className="lib-badge-row">
                <Dots dimension={d} level={levels[d.key]} />
                <div>
                  <div className="lib-badge-head">
                    <span className="lib-badge-name">{d.label}</span>
                    <span style={{ color: d.colour }}>{label}</span>
                  </div>
                  <p className="lib-badge-text">{description}</p>
                </div>
              </div>
            );
          })}
          <p className="lib-badge-foot">These guide technique placement in the Planner</p>
        </div>
      )}
    </div>
  );
}
