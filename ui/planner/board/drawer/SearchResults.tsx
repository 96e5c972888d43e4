// The search's result list: tool cards and templates at once, techniques and psych cards once
// the service has answered.
import type { DragEvent, KeyboardEvent, ReactNode, Ref } from 'react';
import type { PlannerCard } from '../../model';
import { psychIdOf } from '../../model';
import type { SearchState } from './cardSearch';
import {
  DotColumns,
  FavouriteButton,
  PsychFavouriteButton,
  cardColour,
  plannerCardLevels,
} from '../../../library';
import { templateMeta } from './templateHits';
import type { TemplateHit } from './templateHits';

export interface SearchResultsProps {
  toolCards: readonly PlannerCard[];
  templates: readonly TemplateHit[];
  /** The service's answer for `text`, or null while it is still coming. */
  service: Extract<SearchState, { status: 'done' }> | null;
  passing: boolean;
  /** The list's element, for the placement that keeps it inside the window. */
  listRef?: Ref<HTMLDivElement>;
  isAdded(card: PlannerCard): boolean;
  onAdd(card: PlannerCard): void;
  onChooseTemplate(hit: TemplateHit): void;
  onDragStart(event: DragEvent<HTMLElement>, card: PlannerCard): void;
  onDragEnd(event: DragEvent<HTMLElement>): void;
}

function activate(action: () => void) {
  return (event: KeyboardEvent<HTMLElement>) => {
    if (event.target !== event.currentTarget) return;
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      action();
    }
  };
}

function Group({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="qs-group" aria-label={title}>
      <h3 className="qs-group-title">{title}</h3>
      <ul className="qs-list">{children}</ul>
    </section>
  );
}

function cardMeta(card: PlannerCard): string {
  return [card.techniqueNumber, card.categoryName].filter(Boolean).join(' · ');
}

export function SearchResults(props: SearchResultsProps) {
  const { toolCards, templates, service } = props;

  const row = (card: PlannerCard, meta: string, extra?: ReactNode) => {
    const added = props.isAdded(card);
    return (
      <li
        key={card.id}
        className={`qs-row${added ? ' is-added' : ''}`}
        style={{ ['--lens' as string]: cardColour(card) }}
        tabIndex={0}
        draggable
        title={card.definition || undefined}
        onClick={() => props.onAdd(card)}
        onKeyDown={activate(() => props.onAdd(card))}
        onDragStart={(event) => props.onDragStart(event, card)}
        onDragEnd={props.onDragEnd}
      >
        <span className="qs-lens" aria-hidden="true" />
        <span className="qs-row-body">
          <span className="qs-row-name">{card.name}</span>
          {meta && (
            <span className="qs-row-meta">
              {meta} <DotColumns levels={plannerCardLevels(card)} />
            </span>
          )}
        </span>
        <span className="qs-row-hint" aria-hidden={!added}>
          {added ? '✓ Added' : 'click or drag →'}
        </span>
        {extra}
      </li>
    );
  };

  // The family's hearts: a technique on the favourites, a psych card on the psych favourites.
  const heart = (card: PlannerCard) => (
    <span className="qs-save">
      {card.id > 0 ? (
        <FavouriteButton id={card.id} />
      ) : (
        <PsychFavouriteButton id={psychIdOf(card.id)} />
      )}
    </span>
  );

  const nothingLocal = toolCards.length === 0 && templates.length === 0;
  const nothingFound =
    service !== null && service.techniques.length === 0 && service.psych.length === 0;

  return (
    <div
      ref={props.listRef}
      className={`qs-results${props.passing ? ' is-passing' : ''}`}
      role="region"
      aria-label="Search results"
    >
      {toolCards.length > 0 && (
        <Group title="Tool Cards">
          {toolCards.map((card) => row(card, 'Structural · Tool Card'))}
        </Group>
      )}
      {templates.length > 0 && (
        <Group title="Templates">
          {templates.map((hit) => (
            <li
              key={`${hit.kind}:${hit.id}`}
              className="qs-row is-template"
              tabIndex={0}
              onClick={() => props.onChooseTemplate(hit)}
              onKeyDown={activate(() => props.onChooseTemplate(hit))}
            >
              <span className="qs-lens" aria-hidden="true" />
              <span className="qs-row-body">
                <span className="qs-row-name">{hit.name}</span>
                <span className="qs-row-meta">{templateMeta(hit)}</span>
              </span>
            </li>
          ))}
        </Group>
      )}
      {service && service.techniques.length > 0 && (
        <Group title="Techniques">
          {service.techniques.map((card) => row(card, cardMeta(card), heart(card)))}
        </Group>
      )}
      {service && service.psych.length > 0 && (
        <Group title="Psychology">
          {service.psych.map((card) => row(card, cardMeta(card), heart(card)))}
        </Group>
      )}
      {service === null && (
        <p className="qs-status">
          <span className="qd-spinner" aria-hidden="true" />
          Searching…
        </p>
      )}
      {nothingFound && nothingLocal && <p className="qs-status">No results found.</p>}
    </div>
  );
}
