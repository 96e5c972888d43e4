// The home page: the product's title block and its four doors.
import type { CSSProperties } from 'react';
import { Link } from 'react-router-dom';
import { PRODUCT_LINE, PRODUCT_NAME } from '../version';
import { HOME_CARDS } from './homeCards';
import type { HomeCard } from './homeCards';
import './home.css';

/** "#16a34a" → "22, 163, 74", for rgba() with the card's colour in the style sheet. */
export function rgbChannels(hex: string): string {
  const n = Number.parseInt(hex.slice(1), 16);
  return `${(n >> 16) & 255}, ${(n >> 8) & 255}, ${n & 255}`;
}

function Door({ card }: { card: HomeCard }) {
  const style = { '--card-rgb': rgbChannels(card.colour) } as CSSProperties;
  return (
    <Link to={card.to} className="home-card" style={style}>
      <span className="home-card-number">{card.number}</span>
      <span className="home-card-kicker">{card.kicker}</span>
      <span className="home-card-title">{card.title}</span>
      <span className="home-card-sentence">{card.sentence}</span>
      <span className="home-card-arrow" aria-hidden="true">
        →
      </span>
    </Link>
  );
}

export function HomePage() {
  return (
    <main className="home-page">
      <section className="home-hero">
        <p className="home-kicker">Narrative Craft · 711 Techniques</p>
        <h1 className="home-title">{PRODUCT_NAME}</h1>
        <div className="home-rule" />
        <p className="home-line">{PRODUCT_LINE}</p>
      </section>
      <nav className="home-cards" aria-label="Sections">
        {HOME_CARDS.map((card) => (
          <Door key={card.to} card={card} />
        ))}
      </nav>
      <img className="home-logo" src="/quillory-logo.png" alt="" width={130} height={130} />
    </main>
  );
}
