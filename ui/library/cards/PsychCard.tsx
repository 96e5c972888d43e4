// The psych card's tile, its full card and the modal it opens in.
import type { KeyboardEvent } from 'react';
import { DotColumns } from './Dimensions';
import { psychLevels } from './dimensions';
import { PsychFavouriteButton } from './FavouriteButton';
import { cardStyle, safeColour } from './lenses';
import { Modal } from './CardViewer';
import { FullCardTools } from './FullCard';
import { intensityColour, levelColour } from './psych';
import { chainSteps } from './records';
import type { PsychRecord } from './records';
import { useDefinitionScroll } from './CardTile';

const LENS_FALLBACK = '#0369a1';

function LevelChip({ level }: { level: string }) {
  return (
    <span className="lib-chip is-solid" style={{ background: levelColour(level) }}>
      {level}
    </span>
  );
}

export function PsychTile({ card, onOpen }: { card: PsychRecord; onOpen(): void }) {
  const scroll = useDefinitionScroll();
  const onKey = (event: KeyboardEvent<HTMLElement>) => {
    if (event.target === event.currentTarget && event.key === 'Enter') onOpen();
  };
  return (
    <div
      className="lib-tile is-psych"
      style={cardStyle(safeColour(card.lensColor) ?? LENS_FALLBACK)}
      role="button"
      tabIndex={0}
      aria-label={card.title}
      onClick={onOpen}
      onKeyDown={onKey}
      {...scroll.handlers}
    >
      <span className="lib-tile-heart">
        <PsychFavouriteButton id={card.id} overlay />
      </span>
      <p className="lib-tile-top">
        <LevelChip level={card.level} />
        <span className="lib-tile-num">{card.cardNum}</span>
      </p>
      <h3 className="lib-tile-name">{card.title}</h3>
      {card.subtitle && <p className="lib-tile-sub">{card.subtitle}</p>}
      <div ref={scroll.box} className={`lib-tile-def${scroll.overflowing ? ' is-long' : ''}`}>
        <p ref={scroll.text} style={scroll.style}>
          {card.definition}
        </p>
      </div>
      <div className="lib-tile-foot">
        <span className="lib-tile-cat">{card.lensName}</span>
        <span
          className="lib-tile-intensity lib-tile-num"
          style={{ color: intensityColour(card.intensity) }}
        >
          {card.intensity}
        </span>
        <DotColumns levels={psychLevels(card)} />
      </div>
    </div>
  );
}

function List({ title, items, className }: { title: string; items: string[]; className: string }) {
  if (items.length === 0) return null;
  return (
    <section className={`lib-full-advice ${className}`}>
      <h4>{title}</h4>
      <ul>
        {items.map((item, i) => (
          <li key={i}>{item}</li>
        ))}
      </ul>
    </section>
  );
}

export function PsychFullCard({ card, onClose }: { card: PsychRecord; onClose?(): void }) {
  const steps = chainSteps(card.psychChain);
  return (
    <article
      className="lib-full dark-card is-psych"
      style={cardStyle(safeColour(card.lensColor) ?? LENS_FALLBACK)}
      aria-label={card.title}
    >
      <header className="lib-full-head">
        <div className="lib-full-titles">
          <p className="lib-full-kicker">{card.lensName}</p>
          <p className="lib-full-facts">
            <LevelChip level={card.level} />
            <span>{card.cardNum}</span>
            <span style={{ color: intensityColour(card.intensity) }}>
              Intensity: {card.intensity}
            </span>
          </p>
          <h2 className="lib-full-name">{card.title}</h2>
          {card.subtitle && <p className="lib-full-hook">{card.subtitle}</p>}
          {card.thinker && <p className="lib-full-source">{card.thinker}</p>}
        </div>
        <FullCardTools
          onClose={onClose}
          levels={psychLevels(card)}
          heart={<PsychFavouriteButton id={card.id} />}
        />
      </header>
      <div className="lib-full-body">
        {card.definition && <p className="lib-full-def">{card.definition}</p>}
        {steps.length > 0 && (
          <section className="lib-full-section">
            <h4>Psychological Chain</h4>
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
          </section>
        )}
        {card.example && (
          <section className="lib-full-section">
            <h4>Example</h4>
            <p className="lib-full-example">{card.example}</p>
          </section>
        )}
        {(card.whenToUse.length > 0 || card.whenNotToUse.length > 0) && (
          <div className="lib-full-pair">
            <List title="When to Use" items={card.whenToUse} className="is-use" />
            <List title="When Not to Use" items={card.whenNotToUse} className="is-break" />
          </div>
        )}
        {card.coreTension && (
          <section className="lib-full-section">
            <h4>
              <span aria-hidden="true">⊗ </span>Core Tension
            </h4>
            <p>{card.coreTension}</p>
          </section>
        )}
        {card.behaviourUnderPressure && (
          <section className="lib-full-section">
            <h4>Behaviour Under Pressure</h4>
            <p>{card.behaviourUnderPressure}</p>
          </section>
        )}
        {card.distortion.length > 0 && (
          <section className="lib-full-section">
            <h4>Distortion</h4>
            {card.distortion.map((line, i) => (
              <p key={i} className="lib-full-distortion">
                {line}
              </p>
            ))}
          </section>
        )}
        {card.layers && (
          <section className="lib-full-section">
            <h4>
              <span aria-hidden="true">◈ </span>Layers
            </h4>
            <p>{card.layers}</p>
          </section>
        )}
      </div>
      {(card.generatedBy.length > 0 || card.generates.length > 0) && (
        <footer className="lib-full-foot">
          {card.generatedBy.length > 0 && (
            <p>
              <span className="lib-full-foot-label">Generated by</span>{' '}
              {card.generatedBy.join(' · ')}
            </p>
          )}
          {card.generates.length > 0 && (
            <p>
              <span className="lib-full-foot-label">Generates</span> {card.generates.join(' · ')}
            </p>
          )}
        </footer>
      )}
    </article>
  );
}

export function PsychModal({ card, onClose }: { card: PsychRecord; onClose(): void }) {
  return (
    <Modal label="Psychology card" onClose={onClose} className="lib-viewer">
      <PsychFullCard card={card} onClose={onClose} />
    </Modal>
  );
}
