// The whole technique card: header, every section the record has, and the neighbours' arrows.
import { useState } from 'react';
import type { ReactNode } from 'react';
import { Link } from 'react-router-dom';
import { DimensionsBadge } from './Dimensions';
import { techniqueLevels } from './dimensions';
import type { Levels } from './dimensions';
import { FavouriteButton } from './FavouriteButton';
import { cardColour, cardStyle } from './lenses';
import { bulletLines, chainSteps } from './records';
import type { TechniqueRecord } from './records';
import { CardViewer } from './CardViewer';

export interface FullCardProps {
  record: TechniqueRecord;
  dark?: boolean;
  onClose?(): void;
  /** Neighbours: present means the arrows show; null means greyed out. */
  onPrevious?: (() => void) | null;
  onNext?: (() => void) | null;
  /** Opens a related technique; without it the card opens its own viewer. */
  onRelated?(id: number): void;
}

function Advice({ title, text, className }: { title: string; text: string; className: string }) {
  const bullets = bulletLines(text);
  return (
    <section className={`lib-full-advice ${className}`}>
      <h4>{title}</h4>
      {bullets ? (
        <ul>
          {bullets.map((line, i) => (
            <li key={i}>{line}</li>
          ))}
        </ul>
      ) : (
        <p>{text}</p>
      )}
    </section>
  );
}

function Bar({ label, value }: { label: string; value: number | null }) {
  if (value === null) return null;
  return (
    <div className="lib-full-bar">
      <span>{label}</span>
      <span className="lib-full-segments" aria-label={`${label} ${value} of 5`}>
        {[1, 2, 3, 4, 5].map((n) => (
          <span key={n} className={n <= value ? 'is-on' : ''} />
        ))}
      </span>
    </div>
  );
}

function Section({ title, children }: { title: ReactNode; children: ReactNode }) {
  return (
    <section className="lib-full-section">
      <h4>{title}</h4>
      {children}
    </section>
  );
}

export function NeighbourArrows({
  onPrevious,
  onNext,
}: {
  onPrevious?: (() => void) | null;
  onNext?: (() => void) | null;
}) {
  if (onPrevious === undefined && onNext === undefined) return null;
  return (
    <>
      <button
        type="button"
        className="lib-nav lib-nav-prev"
        aria-label="Previous technique"
        disabled={!onPrevious}
        onClick={(event) => {
          event.stopPropagation();
          onPrevious?.();
        }}
      >
        ‹
      </button>
      <button
        type="button"
        className="lib-nav lib-nav-next"
        aria-label="Next technique"
        disabled={!onNext}
        onClick={(event) => {
          event.stopPropagation();
          onNext?.();
        }}
      >
        ›
      </button>
    </>
  );
}

/** The full card's corner: close (when it can be closed), the dimensions badge and the heart. */
export function FullCardTools({
  onClose,
  levels,
  heart,
}: {
  onClose?: () => void;
  levels: Levels;
  heart: ReactNode;
}) {
  return (
    <div className="lib-full-tools">
      {onClose && (
        <button type="button" className="lib-close" aria-label="Close" onClick={onClose}>
          ×
        </button>
      )}
      <DimensionsBadge levels={levels} />
      {heart}
    </div>
  );
}

export function FullCard({ record, dark, onClose, onPrevious, onNext, onRelated }: FullCardProps) {
  const [ownViewer, setOwnViewer] = useState<number | null>(null);
  const colour = cardColour(record);
  const steps = chainSteps(record.mechFlow);
  const facts = [
    record.pacingDelta && `Pacing: ${record.pacingDelta}`,
    record.cognitiveLoad && `Reader Effort: ${record.cognitiveLoad}`,
  ].filter(Boolean);
  const hasBars =
    record.powerSuspense !== null || record.powerEmpathy !== null || record.powerLogic !== null;
  const openRelated = onRelated ?? setOwnViewer;
  return (
    <article
      className={`lib-full${dark ? ' dark-card' : ''}`}
      style={cardStyle(colour)}
      aria-label={record.name}
    >
      <header className="lib-full-head">
        <div className="lib-full-titles">
          <p className="lib-full-kicker">
            {record.storyStage}
            {record.craftLens ? ` › ${record.craftLens}` : ''}
          </p>
          <p className="lib-full-facts">
            <span className="lib-chip">{record.categoryName}</span>
            <span>{record.techniqueNumber}</span>
            {facts.map((fact) => (
              <span key={fact as string}>· {fact}</span>
            ))}
          </p>
          <h2 className="lib-full-name">{record.name}</h2>
          {record.hookLine && <p className="lib-full-hook">{record.hookLine}</p>}
        </div>
        <FullCardTools
          onClose={onClose}
          levels={techniqueLevels(record)}
          heart={<FavouriteButton id={record.id} />}
        />
      </header>
      <div className="lib-full-body">
        {record.definition && <p className="lib-full-def">{record.definition}</p>}
        {steps.length > 0 && (
          <Section title="How it works">
            <p className="lib-flow">
              {steps.map((step, i) => (
                <span key={i}>
                  {i > 0 && (
                    <span className="lib-flow-arrow" aria-hidden="true">
                      →
                    </span>
                  )}
                  <span className="lib-flow-step">{step}</span>
                </span>
              ))}
            </p>
          </Section>
        )}
        {record.examples && (
          <Section title="Example">
            <p className="lib-full-example">{record.examples}</p>
          </Section>
        )}
        {(record.whenToUse || record.whenItBreaks) && (
          <div className="lib-full-pair">
            {record.whenToUse && (
              <Advice title="✓ When to Use" text={record.whenToUse} className="is-use" />
            )}
            {record.whenItBreaks && (
              <Advice title="✕ When It Breaks" text={record.whenItBreaks} className="is-break" />
            )}
          </div>
        )}
        {record.antidote && (
          <Section
            title={
              <>
                <span aria-hidden="true">⚕ </span>The Antidote
              </>
            }
          >
            <p>{record.antidote}</p>
          </Section>
        )}
        {hasBars && (
          <div className="lib-full-bars">
            <Bar label="Suspense" value={record.powerSuspense} />
            <Bar label="Empathy" value={record.powerEmpathy} />
            <Bar label="Logic" value={record.powerLogic} />
          </div>
        )}
        {record.functionalQualities.length > 0 && (
          <Section title="Sub Categories">
            <p className="lib-chips">
              {record.functionalQualities.map((quality) => (
                <Link
                  key={quality}
                  className="lib-chip is-link"
                  to={`/archive?q=${encodeURIComponent(quality)}`}
                >
                  {quality}
                </Link>
              ))}
            </p>
          </Section>
        )}
        {record.relatedTechniques.length > 0 && (
          <Section title="Related Devices">
            <p className="lib-chips">
              {record.relatedTechniques.map((related) => (
                <button
                  key={related.id}
                  type="button"
                  className="lib-related"
                  onClick={() => openRelated(related.id)}
                >
                  {related.name}
                </button>
              ))}
            </p>
          </Section>
        )}
      </div>
      <NeighbourArrows onPrevious={onPrevious} onNext={onNext} />
      {ownViewer !== null && <CardViewer id={ownViewer} onClose={() => setOwnViewer(null)} />}
    </article>
  );
}
