// Favourites: every hearted technique, grouped by stage and category.
import { useEffect, useMemo, useState } from 'react';
import { Link, useSearchParams } from 'react-router-dom';
import { useFavourites } from '../../shell';
import { CardTile, fetchTechnique, isCardId } from '../cards';
import type { Answer, TechniqueRecord } from '../cards';
import { groupFavourites, packRows } from './favouritesLayout';
import { useListViewer } from './TechniqueViews';

const SIGN_IN = `/login?redirect=${encodeURIComponent('/favourites')}`;

/** Each hearted id's answer, fetched once; ids hearted later are fetched as they come. */
function useFavouriteRecords(ids: readonly number[]): ReadonlyMap<number, Answer<TechniqueRecord>> {
  const [answers, setAnswers] = useState<ReadonlyMap<number, Answer<TechniqueRecord>>>(
    () => new Map(),
  );
  const key = ids.join(',');
  useEffect(() => {
    let live = true;
    for (const id of key === '' ? [] : key.split(',').map(Number)) {
      void fetchTechnique(id).then((answer) => {
        if (live) setAnswers((now) => new Map(now).set(id, answer));
      });
    }
    return () => {
      live = false;
    };
  }, [key]);
  return answers;
}

export function FavouritesPage() {
  const { favourites, isHydrated } = useFavourites();
  const [params] = useSearchParams();
  const fromPlanner = params.get('from') === 'planner';
  const ids = useMemo(() => favourites.filter(isCardId), [favourites]);
  const answers = useFavouriteRecords(ids);

  const records = ids.flatMap((id) => {
    const answer = answers.get(id);
    return answer?.status === 'ok' ? [answer.value] : [];
  });
  const rows = packRows(groupFavourites(records));
  const shownOrder = rows.flatMap((row) => row.flatMap((group) => group.cards.map((c) => c.id)));
  const viewer = useListViewer(shownOrder);
  const unauthorised = ids.some((id) => answers.get(id)?.status === 'unauthorised');

  let body;
  if (!isHydrated) body = <p className="lib-status">Loading…</p>;
  else if (unauthorised) {
    body = (
      <div className="lib-empty">
        <p>You need to be logged in to view your favourites.</p>
        <Link to={SIGN_IN} className="lib-pill is-on lib-button-link">
          Sign In
        </Link>
      </div>
    );
  } else if (ids.length === 0) {
    body = (
      <>
        <header className="lib-page-head">
          <h1 className="lib-title">Your Favourites</h1>
        </header>
        <div className="lib-empty">
          <p>You haven’t hearted any techniques yet.</p>
          <Link to="/archive" className="lib-pill is-on lib-button-link">
            Browse the Archive
          </Link>
        </div>
      </>
    );
  } else {
    body = (
      <>
        <header className="lib-page-head">
          <h1 className="lib-title">Your Favourites</h1>
          <p className="lib-lede">
            {ids.length} saved {ids.length === 1 ? 'technique' : 'techniques'}
          </p>
        </header>
        {records.length === 0 ? (
          <p className="lib-status">Loading…</p>
        ) : (
          rows.map((row) => (
            <div key={row.map((g) => `${g.stage}/${g.category}`).join('|')} className="lib-fav-row">
              {row.map((group) => (
                <section
                  key={`${group.stage}/${group.category}`}
                  className="lib-fav-group"
                  style={{ flexGrow: group.cards.length }}
                >
                  <h2 className="lib-fav-head">
                    <span>{group.category}</span>
                    <span className="lib-fav-stage">{group.stage}</span>
                  </h2>
                  <div className="lib-fav-tiles">
                    {group.cards.map((card) => (
                      <CardTile
                        key={card.id}
                        card={card}
                        action={() => viewer.open(card.id)}
                        favourite
                      />
                    ))}
                  </div>
                </section>
              ))}
            </div>
          ))
        )}
      </>
    );
  }

  return (
    <main className="lib-page lib-favourites">
      {fromPlanner && (
        <Link to="/planner" className="lib-back">
          ← Back to Planner
        </Link>
      )}
      {body}
      {viewer.viewer}
    </main>
  );
}
