// The frames of the account-access pages: a light card over the planner picture (sign in,
// register, forgot and reset password), or a light card on the plain background (the two
// e-mail pages). The card keeps the light colours in the dark theme.
import { useEffect } from 'react';
import type { ReactNode } from 'react';
import { Link } from 'react-router-dom';
import plannerPreview from './art/planner-preview.jpg';
import { ProductPanel } from './ProductPanel';
import './account.css';

export function AuthScene({
  panelTitle,
  children,
}: {
  /** With a title, the product panel stands beside the card (below it in narrow windows). */
  panelTitle?: string;
  children: ReactNode;
}) {
  // The picture lies behind the header and the footer too, so the page's own background has to
  // step aside while the scene is shown.
  useEffect(() => {
    const root = document.documentElement;
    root.classList.add('auth-backdrop-shown');
    return () => root.classList.remove('auth-backdrop-shown');
  }, []);
  return (
    <main className="auth-scene">
      <div
        className="auth-backdrop"
        style={{ backgroundImage: `url(${plannerPreview})` }}
        aria-hidden="true"
      />
      <div className={`auth-layout${panelTitle ? ' auth-layout-paired' : ''}`}>
        <section className="auth-card login-light">{children}</section>
        {panelTitle && <ProductPanel title={panelTitle} />}
      </div>
    </main>
  );
}

export function PlainScene({ children }: { children: ReactNode }) {
  return (
    <main className="auth-plain">
      <section className="auth-card auth-card-notice login-light">{children}</section>
    </main>
  );
}

/** The product's mark and name, 200 points wide, above the sign-in form. */
export function LogoLockup() {
  return (
    <Link to="/" className="auth-lockup" aria-label="Quillory home">
      <img src="/quillory-logo.png" alt="" width={52} height={52} />
      <span>Quillory</span>
    </Link>
  );
}

export function CardHeading({ title, subtitle }: { title: string; subtitle?: ReactNode }) {
  return (
    <header className="auth-heading">
      <h1 className="auth-title">{title}</h1>
      {subtitle && <p className="auth-subtitle">{subtitle}</p>}
    </header>
  );
}

/** A large symbol over a notice (a character or an icon): decorative, the title says the same. */
export function NoticeSymbol({
  symbol,
  tone,
}: {
  symbol: ReactNode;
  tone?: 'good' | 'bad' | 'wait';
}) {
  return (
    <div className={`auth-symbol${tone ? ` auth-symbol-${tone}` : ''}`} aria-hidden="true">
      {symbol}
    </div>
  );
}

/** The line under a form: a question and the page that answers it. */
export function CardFooter({ children }: { children: ReactNode }) {
  return <p className="auth-footer">{children}</p>;
}
