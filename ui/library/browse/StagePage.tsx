// One stage of writing: its techniques by lens, difficulty tier and, in Scene Mode, by what the
// writer is trying to do in the scene.
import { useEffect, useMemo, useState } from 'react';
import { Link, useSearchParams } from 'react-router-dom';
import { getLensFamilyColor, lensFamily, rememberTechniques, useServiceData } from '../cards';
import { readStage } from './answers';
import { SCENE_GOALS, stageBySlug } from './catalogue';
import {
  TIERS,
  emptyText,
  filterStage,
  groupStage,
  knownCategory,
  openingTier,
  stageSummary,
  tierCount,
} from './stageView';
import type { StageFilter, Tier } from './stageView';
import { TechniqueList, ViewSwitch, useListViewer } from './TechniqueViews';
import type { ViewMode } from './TechniqueViews';

export function BackLink() {
  return (
    <Link to="/quillory" className="lib-back">
      <span aria-hidden="true">←</span> Return to Story Atlas
    </Link>
  );
}

export function StagePage({ slug }: { slug: string }) {
  const stage = stageBySlug(slug);
  const answer = useServiceData(`/api/quillory/${encodeURIComponent(slug)}`, readStage);
  const data = answer.status === 'ok' ? answer.value : null;
  const goals = SCENE_GOALS[slug] ?? [];
  const [params, setParams] = useSearchParams();
  const [chosenTier, setTier] = useState<Tier | null>(null);
  const [sceneMode, setSceneMode] = useState(true);
  const [chosenGoals, setGoals] = useState<string[]>([]);
  const [mode, setMode] = useState<ViewMode>('grid');

  useEffect(() => {
    if (data) rememberTechniques(data.techniques);
  }, [data]);

  const techniques = useMemo(() => data?.techniques ?? [], [data]);
  const groups = useMemo(() => data?.lensGroups ?? [], [data]);
  const category = knownCategory(params.get('category'), groups);
  const tier = chosenTier ?? openingTier(techniques);
  const filter: StageFilter = { category, tier, sceneMode, goals: chosenGoals };
  const shown = filterStage(techniques, filter, goals);
  const grouped = groupStage(shown, filter, groups);
  const order = grouped ? grouped.flatMap((g) => g.techniques) : shown;
  const viewer = useListViewer(order.map((t) => t.id));
  const hasTiers = techniques.some((t) => t.difficultyTier !== null);

  const chooseCategory = (name: string | null) => {
    const next = new URLSearchParams(params);
    if (name === null) next.delete('category');
    else next.set('category', name);
    setParams(next, { replace: true });
  };
  const toggleGoal = (label: string) =>
    setGoals((now) => (now.includes(label) ? now.filter((g) => g !== label) : [...now, label]));

  const empty = shown.length === 0 ? emptyText(techniques, filter, goals) : null;
  const open = (t: { id: number }) => viewer.open(t.id);

  return (
    <main className="lib-page lib-stage" style={{ ['--accent' as string]: stage?.accent }}>
      <BackLink />
      <header className="lib-page-head">
        <p className="lib-kicker">Phase</p>
        <h1 className="lib-title">{stage?.name ?? slug}</h1>
      </header>

      <div className="lib-controls">
        <div className="lib-control-row">
          <button
            type="button"
            className={`lib-pill${category === null ? ' is-on' : ''}`}
            onClick={() => chooseCategory(null)}
          >
            All ({data?.total ?? 0})
          </button>
          <button
            type="button"
            className={`lib-pill is-mode${sceneMode ? ' is-on' : ''}`}
            aria-pressed={sceneMode}
            title="Filter by what you're trying to do in your scene"
            onClick={() => {
              setSceneMode(!sceneMode);
              setGoals([]);
            }}
          >
            Scene Mode
          </button>
          <span className="lib-spacer" />
          <ViewSwitch mode={mode} onChange={setMode} />
        </div>

        {groups.map((group) => (
          <div key={group.lensName} className="lib-lens-row">
            <span
              className="lib-lens-name"
              style={{ color: group.color ?? getLensFamilyColor(group.lensName) }}
            >
              {lensFamily(group.lensName)?.short ?? group.lensName}
            </span>
            <span className="lib-lens-chips">
              {group.categories.map((c) => (
                <button
                  key={c.id}
                  type="button"
                  className={`lib-cat${category === c.name ? ' is-on' : ''}`}
                  aria-pressed={category === c.name}
                  onClick={() => chooseCategory(category === c.name ? null : c.name)}
                >
                  {c.name}
                </button>
              ))}
            </span>
          </div>
        ))}

        {sceneMode && (
          <div className="lib-goals">
            <p className="lib-goals-title">What are you trying to do in this scene?</p>
            <div className="lib-goal-pills">
              {goals.map((goal) => (
                <button
                  key={goal.label}
                  type="button"
                  className={`lib-goal${chosenGoals.includes(goal.label) ? ' is-on' : ''}`}
                  aria-pressed={chosenGoals.includes(goal.label)}
                  onClick={() => toggleGoal(goal.label)}
                >
                  <span aria-hidden="true">{goal.emoji}</span> {goal.label}
                </button>
              ))}
            </div>
            {chosenGoals.length > 0 && (
              <p className="lib-goals-note">
                Showing techniques relevant to: {chosenGoals.join(', ')}
              </p>
            )}
          </div>
        )}

        {hasTiers && (
          <div className="lib-control-row lib-tiers" role="group" aria-label="Difficulty">
            {TIERS.map((t) => (
              <button
                key={t}
                type="button"
                className={`lib-pill${tier === t ? ' is-on' : ''}`}
                aria-pressed={tier === t}
                onClick={() => setTier(t)}
              >
                {t} ({tierCount(t, techniques, data?.tierTotals ?? {})})
              </button>
            ))}
          </div>
        )}

        <p className="lib-summary">
          <span>{answer.status === 'loading' ? '' : stageSummary(shown.length, filter)}</span>
          <Link to="/clinic" className="lib-summary-link">
            Not sure what&apos;s wrong? Try The Clinic →
          </Link>
        </p>
      </div>

      {answer.status === 'loading' ? (
        <p className="lib-status">Loading…</p>
      ) : empty ? (
        <div className="lib-empty">
          <p>{empty.text}</p>
          {empty.kind === 'tier' && empty.offer && (
            <button
              type="button"
              className="lib-pill is-on"
              onClick={() => setTier(empty.offer!.tier)}
            >
              Try {empty.offer.tier} ({empty.offer.count}) →
            </button>
          )}
        </div>
      ) : grouped ? (
        grouped.map(({ group, techniques: list }) => (
          <section key={group.lensName} className="lib-group">
            <h2 className="lib-group-head">
              <span
                className="lib-group-bar"
                style={{ background: group.color ?? getLensFamilyColor(group.lensName) }}
              />
              {group.lensName} <span className="lib-group-count">({list.length})</span>
            </h2>
            <TechniqueList techniques={list} mode={mode} onOpen={open} />
          </section>
        ))
      ) : (
        <TechniqueList techniques={shown} mode={mode} onOpen={open} />
      )}
      {viewer.viewer}
    </main>
  );
}
