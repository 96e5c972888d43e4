// The Index's power filters: minimum strengths, pacing and reader load.
import { useState } from 'react';
import { NO_FILTERS, filtersSet } from './indexQuery';
import type { Load, Pacing, PowerFilters as Filters } from './indexQuery';

const STRENGTHS = [
  ['Suspense', 'minSuspense'],
  ['Empathy', 'minEmpathy'],
  ['Logic', 'minLogic'],
] as const;

const PACING: readonly [string, Pacing | null][] = [
  ['All', null],
  ['▲ Accel', 'Acceleration'],
  ['— Static', 'Static'],
  ['▼ Decel', 'Deceleration'],
];

const LOADS: readonly [string, Load | null][] = [
  ['All', null],
  ['Low', 'Low'],
  ['Medium', 'Medium'],
  ['High', 'High'],
];

export function PowerFilters({
  filters,
  onChange,
}: {
  filters: Filters;
  onChange(filters: Filters): void;
}) {
  const [open, setOpen] = useState(false);
  const set = filtersSet(filters);
  return (
    <div className="lib-power">
      <button
        type="button"
        className={`lib-pill${open ? ' is-on' : ''}`}
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        Power Filters
        {set && <span className="lib-power-dot" aria-label="filters set" />}
      </button>
      {open && (
        <div className="lib-power-panel">
          {STRENGTHS.map(([name, key]) => (
            <div key={key} className="lib-power-row">
              <span className="lib-power-name">{name}</span>
              <span className="lib-power-steps">
                {[1, 2, 3, 4, 5].map((n) => (
                  <button
                    key={n}
                    type="button"
                    className={`lib-power-step${filters[key] >= n ? ' is-on' : ''}`}
                    title={`Min ${name}: ${n}`}
                    aria-label={`Min ${name}: ${n}`}
                    aria-pressed={filters[key] === n}
                    onClick={() => onChange({ ...filters, [key]: filters[key] === n ? 0 : n })}
                  />
                ))}
              </span>
              {filters[key] > 0 && <span className="lib-power-value">≥ {filters[key]}</span>}
            </div>
          ))}
          <div className="lib-power-row">
            <span className="lib-power-name">Pacing</span>
            {PACING.map(([label, value]) => (
              <button
                key={label}
                type="button"
                className={`lib-cat${filters.pacing === value ? ' is-on' : ''}`}
                onClick={() => onChange({ ...filters, pacing: value })}
              >
                {label}
              </button>
            ))}
          </div>
          <div className="lib-power-row">
            <span className="lib-power-name">Load</span>
            {LOADS.map(([label, value]) => (
              <button
                key={label}
                type="button"
                className={`lib-cat${filters.load === value ? ' is-on' : ''}`}
                onClick={() => onChange({ ...filters, load: value })}
              >
                {label}
              </button>
            ))}
          </div>
          {set && (
            <button type="button" className="lib-link" onClick={() => onChange(NO_FILTERS)}>
              Clear power filters
            </button>
          )}
        </div>
      )}
    </div>
  );
}
