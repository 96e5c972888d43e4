// The Index's choice of what to list: a sidebar of lens groups and Sea areas, or a select on
// narrow windows.
import { useState } from 'react';
import { getLensFamilyColor, lensFamily } from '../cards';
import type { ArchiveMeta } from './answers';
import type { Selection } from './indexQuery';

interface Props {
  meta: ArchiveMeta;
  selection: Selection;
  onSelect(selection: Selection): void;
}

function same(a: Selection, b: Selection): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}

export function IndexSidebar({ meta, selection, onSelect }: Props) {
  const [unfolded, setUnfolded] = useState<ReadonlySet<string>>(() => new Set());
  const toggle = (key: string) =>
    setUnfolded((now) => {
      const next = new Set(now);
      if (next.has(key)) next.delete(key);
      else next.add(key);
      return next;
    });
  const item = (label: string, target: Selection, count?: number, nested = false) => (
    <button
      type="button"
      className={`lib-side-item${nested ? ' is-nested' : ''}${same(selection, target) ? ' is-on' : ''}`}
      aria-current={same(selection, target) ? 'true' : undefined}
      onClick={() => onSelect(target)}
    >
      <span>{label}</span>
      {count !== undefined && <span className="lib-side-count">{count}</span>}
    </button>
  );
  return (
    <nav className="lib-side" aria-label="Categories">
      <p className="lib-side-title">
        Categories <span className="lib-side-count">{meta.totalCount + meta.psychCardCount}</span>
      </p>
      {item('All techniques', { kind: 'all' })}
      {meta.lensGroups.map((group) => {
        const holdsSelection =
          selection.kind === 'category' && group.categories.some((c) => c.id === selection.id);
        const open = holdsSelection || unfolded.has(group.lensName);
        return (
          <div key={group.lensName} className="lib-side-group">
            <button
              type="button"
              className="lib-side-head"
              aria-expanded={open}
              onClick={() => toggle(group.lensName)}
            >
              <span
                className="lib-side-swatch"
                style={{ background: group.color ?? getLensFamilyColor(group.lensName) }}
              />
              {lensFamily(group.lensName)?.indexShort ?? group.lensName}
              <span className="lib-side-caret" aria-hidden="true">
                {open ? '▾' : '▸'}
              </span>
            </button>
            {open &&
              group.categories.map((c) => (
                <div key={c.id}>
                  {item(c.name, { kind: 'category', id: c.id, name: c.name }, c.count, true)}
                </div>
              ))}
          </div>
        );
      })}
      <div className="lib-side-rule" />
      {item('All Psychology', { kind: 'psych' })}
      {meta.psychAreas.map((area) => {
        const holdsSelection =
          (selection.kind === 'area' && selection.slug === area.slug) ||
          (selection.kind === 'lens' && area.lenses.some((l) => l.lensName === selection.lensName));
        const open = holdsSelection || unfolded.has(`area:${area.slug}`);
        return (
          <div key={area.slug} className="lib-side-group">
            <button
              type="button"
              className="lib-side-head"
              aria-expanded={open}
              onClick={() => toggle(`area:${area.slug}`)}
            >
              <span className="lib-side-swatch" style={{ background: area.color ?? '#94a3b8' }} />
              {area.label}
              <span className="lib-side-caret" aria-hidden="true">
                {open ? '▾' : '▸'}
              </span>
            </button>
            {open && (
              <>
                {item(
                  `All ${area.label}`,
                  { kind: 'area', slug: area.slug, label: area.label },
                  area.totalCount,
                  true,
                )}
                {area.lenses.map((lens) => (
                  <div key={lens.lensName}>
                    {item(
                      lens.lensName,
                      { kind: 'lens', lensName: lens.lensName },
                      lens.count,
                      true,
                    )}
                  </div>
                ))}
              </>
            )}
          </div>
        );
      })}
    </nav>
  );
}

function selectionValue(selection: Selection): string {
  switch (selection.kind) {
    case 'all':
      return 'all';
    case 'psych':
      return 'psych';
    case 'category':
      return `category:${selection.id}`;
    case 'area':
      return `area:${selection.slug}`;
    case 'lens':
      return `lens:${selection.lensName}`;
  }
}

export function IndexSelect({ meta, selection, onSelect }: Props) {
  const choose = (value: string) => {
    const [kind, ...rest] = value.split(':');
    const key = rest.join(':');
    if (kind === 'category') {
      const category = meta.lensGroups
        .flatMap((g) => g.categories)
        .find((c) => String(c.id) === key);
      if (category) onSelect({ kind: 'category', id: category.id, name: category.name });
    } else if (kind === 'area') {
      const area = meta.psychAreas.find((a) => a.slug === key);
      if (area) onSelect({ kind: 'area', slug: area.slug, label: area.label });
    } else if (kind === 'lens') onSelect({ kind: 'lens', lensName: key });
    else if (kind === 'psych') onSelect({ kind: 'psych' });
    else onSelect({ kind: 'all' });
  };
  return (
    <select
      className="lib-side-select"
      aria-label="Categories"
      value={selectionValue(selection)}
      onChange={(event) => choose(event.target.value)}
    >
      <option value="all">All Techniques</option>
      {meta.lensGroups.map((group) => (
        <optgroup key={group.lensName} label={group.lensName}>
          {group.categories.map((c) => (
            <option key={c.id} value={`category:${c.id}`}>
              {c.name} ({c.count})
            </option>
          ))}
        </optgroup>
      ))}
      <optgroup label="── Psychology ──">
        <option value="psych">All Psychology</option>
      </optgroup>
      {meta.psychAreas.map((area) => (
        <optgroup key={area.slug} label={area.label}>
          <option value={`area:${area.slug}`}>
            All {area.label} ({area.totalCount})
          </option>
          {area.lenses.map((lens) => (
            <option key={lens.lensName} value={`lens:${lens.lensName}`}>
              {lens.lensName} ({lens.count})
            </option>
          ))}
        </optgroup>
      ))}
    </select>
  );
}
