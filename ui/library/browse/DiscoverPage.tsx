// Discover: one technique at a time from a shuffled deck of those not yet studied.
import { useEffect, useMemo, useRef, useState } from 'react';
import type { TouchEvent } from 'react';
import { FullCard, fetchTechnique, useServiceData, useTechnique } from '../cards';
import { readTechniqueIds } from './answers';
import { STAGES } from './catalogue';
import { buildDeck, deckProgress, loadSeen, storeSeen } from './deck';

const STAGE_CHOICES = ['All', ...STAGES.map((s) => s.name)];
/** How far ahead of the shown card records are fetched. */
const LOOK_AHEAD = 3;
const SWIPE_PX = 55;

export function DiscoverPage() {
  const ids = useServiceData('/api/techniques/ids', readTechniqueIds);
  const [seen, setSeen] = useState<Set<number>>(loadSeen);
  const [stage, setStage] = useState('All');
  // Bumped to rebuild the deck from the start (a reset); the stage does the same.
  const [round, setRound] = useState(0);
  const [position, setPosition] = useState(0);
  const idList = ids.status === 'ok' ? ids.value : null;
  const seenAtBuild = useRef(seen);

  const deck = useMemo(
    () => (idList ? buildDeck(idList, seenAtBuild.current, stage) : []),
    // The deck keeps its order while cards are marked seen; only a new stage, a reset or the
    // list's arrival shuffle it again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [idList, stage, round],
  );
  const current = deck[position] ?? null;
  const record = useTechnique(current);

  useEffect(() => {
    for (const id of deck.slice(position, position + 1 + LOOK_AHEAD)) void fetchTechnique(id);
  }, [deck, position]);

  const rebuild = (nextSeen: Set<number>) => {
    seenAtBuild.current = nextSeen;
    setPosition(0);
    setRound((n) => n + 1);
  };
  const chooseStage = (name: string) => {
    seenAtBuild.current = seen;
    setStage(name);
    setPosition(0);
  };
  const reset = () => {
    const empty = new Set<number>();
    storeSeen(empty);
    setSeen(empty);
    rebuild(empty);
  };
  const back = () => setPosition((p) => Math.max(0, p - 1));
  const hasNext = position < deck.length - 1;
  const next = () => {
    if (current === null || !hasNext) return;
    const nextSeen = new Set(seen).add(current);
    storeSeen(nextSeen);
    setSeen(nextSeen);
    setPosition(position + 1);
  };

  const touch = useRef<{ x: number; y: number } | null>(null);
  const onTouchStart = (event: TouchEvent) => {
    const t = event.touches[0];
    touch.current = { x: t.clientX, y: t.clientY };
  };
  const onTouchEnd = (event: TouchEvent) => {
    const start = touch.current;
    touch.current = null;
    const t = event.changedTouches[0];
    if (!start || !t) return;
    const dx = t.clientX - start.x;
    const dy = t.clientY - start.y;
    if (Math.abs(dx) <= SWIPE_PX || Math.abs(dx) <= Math.abs(dy)) return;
    if (dx < 0) next();
    else back();
  };

  const progress = deckProgress(position, deck.length);

  return (
    <main className="lib-page lib-discover">
      <header className="lib-page-head">
        <p className="lib-kicker">Study</p>
        <h1 className="lib-title">Discover</h1>
      </header>
      {idList === null ? (
        <p className="lib-status">Building your deck…</p>
      ) : (
        <>
          <div className="lib-control-row lib-discover-controls">
            {STAGE_CHOICES.map((name) => (
              <button
                key={name}
                type="button"
                className={`lib-pill${stage === name ? ' is-on' : ''}`}
                aria-pressed={stage === name}
                onClick={() => chooseStage(name)}
              >
                {name}
              </button>
            ))}
            <span className="lib-spacer" />
            <button type="button" className="lib-pill" onClick={reset}>
              Reset deck
            </button>
          </div>
          {deck.length === 0 ? (
            <div className="lib-empty">
              <h2 className="lib-empty-title">All cards seen!</h2>
              <p>Reset the deck to start again.</p>
              <button type="button" className="lib-pill is-on" onClick={reset}>
                Reset &amp; Start Again
              </button>
            </div>
          ) : (
            <>
              {progress && (
                <p className="lib-progress">
                  <span>{progress.remaining} remaining</span>
                  <span className="lib-progress-bar">
                    <span style={{ width: `${progress.percent}%` }} />
                  </span>
                  <span>{progress.percent}%</span>
                </p>
              )}
              <div
                className="lib-discover-stage"
                onTouchStart={onTouchStart}
                onTouchEnd={onTouchEnd}
              >
                <button
                  type="button"
                  className="lib-discover-step"
                  aria-label="Previous card"
                  disabled={position === 0}
                  onClick={back}
                >
                  ‹
                </button>
                <div className="lib-discover-card">
                  {record.status === 'ok' ? (
                    <FullCard record={record.value} />
                  ) : (
                    <div className="lib-full lib-loading-card">
                      <p>Loading…</p>
                    </div>
                  )}
                </div>
                {hasNext ? (
                  <button
                    type="button"
                    className="lib-discover-step"
                    aria-label="Next card"
                    onClick={next}
                  >
                    ›
                  </button>
                ) : (
                  <span className="lib-discover-step is-placeholder" />
                )}
              </div>
            </>
          )}
        </>
      )}
    </main>
  );
}
