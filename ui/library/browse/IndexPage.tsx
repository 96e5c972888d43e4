// The Index: the whole catalogue of techniques and psychology cards, searched, filtered and
// paged.
import { useEffect, useMemo, useState } from 'react';
import { useSearchParams } from 'react-router-dom';
import {
  CardTile,
  PSYCH_LEVELS,
  PsychModal,
  PsychTile,
  levelName,
  readPsychCards,
  readTechniques,
  rememberTechniques,
  useServiceData,
} from '../cards';
import type { PsychLevel, PsychRecord } from '../cards';
import { readArchiveMeta, readPaged } from './answers';
import type { ArchiveMeta } from './answers';
import { IndexSelect, IndexSidebar } from './IndexSidebar';
import { NO_FILTERS, indexRequests, indexSummary, isPsychView, pager } from './indexQuery';
import type { IndexState, PowerFilters as Filters, Selection } from './indexQuery';
import { PowerFilters } from './PowerFilters';
import { TechniqueList, ViewSwitch, useListViewer } from './TechniqueViews';
import type { ViewMode } from './TechniqueViews';

const INDEX_VIEW_LABELS = { grid: 'Card grid', list: 'List view', scan: 'Quick scan' } as const;

const EMPTY_META: ArchiveMeta = {
  lensGroups: [],
  totalCount: 0,
  psychAreas: [],
  psychCardCount: 0,
};

const readTechniquePage = (body: unknown) => readPaged(body, readTechniques);
const readPsychPage = (body: unknown) => readPaged(body, readPsychCards);

export function IndexPage() {
  const [params] = useSearchParams();
  const q = params.get('q') ?? '';
  const meta = useServiceData('/api/archive/meta', readArchiveMeta);
  const [selection, setSelection] = useState<Selection>({ kind: 'all' });
  const [filters, setFilters] = useState<Filters>(NO_FILTERS);
  const [level, setLevel] = useState<PsychLevel | 'All'>('All');
  const [search, setSearch] = useState(q);
  const [page, setPage] = useState(1);
  const [mode, setMode] = useState<ViewMode>('grid');
  const [psychShown, setPsychShown] = useState<PsychRecord | null>(null);

  // A sub-category followed from a card opens this page searched for it, even when it is shown.
  useEffect(() => {
    setSearch(q);
    setPage(1);
  }, [q]);

  const state: IndexState = { selection, filters, level, search, page };
  const paths = indexRequests(state);
  const techniques = useServiceData(paths.techniques, readTechniquePage);
  const psych = useServiceData(paths.psych, readPsychPage);
  const techniqueItems = useMemo(
    () => (techniques.status === 'ok' ? techniques.value.items : []),
    [techniques],
  );
  const psychItems = psych.status === 'ok' ? psych.value.items : [];
  const totals = {
    techniques: paths.techniques && techniques.status === 'ok' ? techniques.value.total : 0,
    psych: paths.psych && psych.status === 'ok' ? psych.value.total : 0,
  };
  const loading =
    (paths.techniques !== null && techniques.status === 'loading') ||
    (paths.psych !== null && psych.status === 'loading');
  const viewer = useListViewer(techniqueItems.map((t) => t.id));

  useEffect(() => {
    rememberTechniques(techniqueItems);
  }, [techniqueItems]);

  if (meta.status === 'loading') {
    return (
      <main className="lib-page">
        <p className="lib-status">Loading index…</p>
      </main>
    );
  }

  // Without the catalogue's outline the lists can still be asked for; an unreachable service
  // then reads as empty lists rather than a page that never finishes loading.
  const outline = meta.status === 'ok' ? meta.value : EMPTY_META;
  const searching = search.trim() !== '';
  const psychView = !searching && isPsychView(selection);
  // Search answers page both lists at once: the pages follow the longer one.
  const total = searching
    ? Math.max(totals.techniques, totals.psych)
    : psychView
      ? totals.psych
      : totals.techniques;
  const pages = pager(page, total);

  const select = (next: Selection) => {
    setSelection(next);
    setLevel('All');
    setPage(1);
  };
  const openTechnique = (t: { id: number }) => viewer.open(t.id);
  const psychGrid = (
    <div className="lib-grid">
      {psychItems.map((card) => (
        <PsychTile key={card.id} card={card} onOpen={() => setPsychShown(card)} />
      ))}
    </div>
  );

  let results;
  if (loading) results = <p className="lib-status">Loading…</p>;
  else if (searching) {
    results =
      techniqueItems.length === 0 && psychItems.length === 0 ? (
        <p className="lib-status">No results found.</p>
      ) : (
        <>
          {techniqueItems.length > 0 && (
            <section className="lib-group">
              <h2 className="lib-group-head">Techniques · {totals.techniques}</h2>
              <div className="lib-grid">
                {techniqueItems.map((card) => (
                  <CardTile
                    key={card.id}
                    card={card}
                    action={() => openTechnique(card)}
                    favourite
                  />
                ))}
              </div>
            </section>
          )}
          {psychItems.length > 0 && (
            <section className="lib-group">
              <h2 className="lib-group-head">Psychology · {totals.psych}</h2>
              {psychGrid}
            </section>
          )}
        </>
      );
  } else if (psychView) {
    results =
      psychItems.length === 0 ? (
        <p className="lib-status">No psychology cards found.</p>
      ) : (
        psychGrid
      );
  } else {
    results =
      techniqueItems.length === 0 ? (
        <p className="lib-status">No techniques found.</p>
      ) : (
        <TechniqueList techniques={techniqueItems} mode={mode} onOpen={openTechnique} />
      );
  }

  return (
    <main className="lib-page lib-index">
      <header className="lib-page-head">
        <h1 className="lib-title">Index</h1>
        <p className="lib-lede">Explore the complete database of narrative physics.</p>
      </header>
      <div className="lib-index-body">
        <aside className="lib-index-side">
          <IndexSidebar meta={outline} selection={selection} onSelect={select} />
        </aside>
        <div className="lib-index-main">
          <div className="lib-index-narrow">
            <IndexSelect meta={outline} selection={selection} onSelect={select} />
          </div>
          <div className="lib-controls">
            <div className="lib-control-row">
              <input
                type="search"
                className="lib-search"
                placeholder="Search techniques and psychology cards…"
                aria-label="Search techniques and psychology cards…"
                value={search}
                onChange={(event) => {
                  setSearch(event.target.value);
                  setPage(1);
                }}
              />
              <ViewSwitch mode={mode} onChange={setMode} labels={INDEX_VIEW_LABELS} />
              <PowerFilters
                filters={filters}
                onChange={(next) => {
                  setFilters(next);
                  setPage(1);
                }}
              />
            </div>
            {isPsychView(selection) && (
              <div className="lib-control-row" role="group" aria-label="Level">
                {(['All', ...PSYCH_LEVELS] as const).map((l) => (
                  <button
                    key={l}
                    type="button"
                    className={`lib-pill${level === l ? ' is-on' : ''}`}
                    aria-pressed={level === l}
                    onClick={() => {
                      setLevel(l);
                      setPage(1);
                    }}
                  >
                    {l === 'All' ? 'All' : levelName(l)}
                  </button>
                ))}
              </div>
            )}
            <p className="lib-summary">
              <span>{loading ? '' : indexSummary(state, totals)}</span>
            </p>
          </div>
          {results}
          <nav className="lib-pager" aria-label="Pages">
            <button
              type="button"
              className="lib-pill"
              disabled={!pages.canPrevious}
              onClick={() => setPage(page - 1)}
            >
              ← Previous
            </button>
            <span>{pages.label}</span>
            <button
              type="button"
              className="lib-pill"
              disabled={!pages.canNext}
              onClick={() => setPage(page + 1)}
            >
              Next →
            </button>
          </nav>
        </div>
      </div>
      {viewer.viewer}
      {psychShown && <PsychModal card={psychShown} onClose={() => setPsychShown(null)} />}
    </main>
  );
}
