// The Story Atlas: the catalogue mapped onto the four stages of writing (Land) and the four
// areas of the psychology Sea.
import { Link } from 'react-router-dom';
import { useServiceData } from '../cards';
import { readAtlasCounts } from './answers';
import { SEA_AREAS, STAGES } from './catalogue';

export function AtlasPage() {
  const counts = useServiceData('/api/quillory', readAtlasCounts);
  const countOf = (stage: string): number =>
    counts.status === 'ok' ? (counts.value[stage] ?? 0) : 0;
  return (
    <main className="lib-page lib-atlas">
      <header className="lib-page-head">
        <p className="lib-kicker">Two systems. One story.</p>
        <h1 className="lib-title">Story Atlas</h1>
      </header>
      <section className="lib-atlas-section is-land" aria-label="Land">
        <div className="lib-atlas-intro">
          <h2>Land</h2>
          <p className="lib-atlas-sub">Writing Craft &amp; Techniques</p>
          <p>Navigate your story stage by stage. From first impulse to final polish.</p>
        </div>
        <div className="lib-atlas-tiles">
          {STAGES.map((stage) => (
            <Link
              key={stage.slug}
              to={`/quillory/${stage.slug}`}
              className="lib-atlas-tile"
              style={{ ['--accent' as string]: stage.accent }}
            >
              <span className="lib-atlas-num">
                {stage.number} · {stage.label}
              </span>
              <span className="lib-atlas-name">{stage.name}</span>
              <span className="lib-atlas-desc">{stage.description}</span>
              {countOf(stage.name) > 0 && (
                <span className="lib-atlas-count">{countOf(stage.name)} techniques</span>
              )}
            </Link>
          ))}
        </div>
      </section>
      <section className="lib-atlas-section is-sea" aria-label="Sea">
        <div className="lib-atlas-intro">
          <h2>Sea</h2>
          <p className="lib-atlas-sub">Psychology &amp; Emotion</p>
          <p>
            The invisible forces beneath every story. What your characters carry, conceal, and
            cannot escape.
          </p>
        </div>
        <div className="lib-atlas-tiles">
          {SEA_AREAS.map((area) => (
            <Link
              key={area.slug}
              to={`/sea/${area.slug}`}
              className="lib-atlas-tile is-sea"
              style={{ ['--accent' as string]: area.accent }}
            >
              <span className="lib-atlas-num">
                {area.number} · {area.label}
              </span>
              <span className="lib-atlas-name">{area.title}</span>
              <span className="lib-atlas-desc">{area.description}</span>
            </Link>
          ))}
        </div>
      </section>
    </main>
  );
}
