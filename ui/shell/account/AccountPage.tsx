// "/account": the signed-in writer's profile, password and account removal.
import { useEffect, useState } from 'react';
import { Link, useNavigate } from 'react-router-dom';
import { config } from '../config';
import { ArrowLeftIcon } from './accountIcons';
import { ChangePasswordSection } from './ChangePasswordSection';
import { DeleteAccountSection } from './DeleteAccountSection';
import { openOutside } from './openOutside';
import { ProfileSection } from './ProfileSection';
import { callService, textField } from './serviceCall';
import './account.css';

export interface AccountDetails {
  name: string;
  email: string;
  createdAt: string | null;
}

type Loaded = { state: 'loading' } | { state: 'ready'; details: AccountDetails | null };

async function loadDetails(): Promise<AccountDetails | null | 'unauthorised'> {
  try {
    const answer = await callService('/api/account/details', { method: 'GET' });
    if (answer.status === 401) return 'unauthorised';
    const user = answer.body.user;
    const email = textField(user, 'email');
    if (email === null) return null;
    return { name: textField(user, 'name') ?? '', email, createdAt: textField(user, 'createdAt') };
  } catch {
    return null;
  }
}

function SavedCardsSection() {
  return (
    <section className="account-section" aria-labelledby="account-saved">
      <h2 id="account-saved" className="account-section-title">
        Saved Cards
      </h2>
      <div className="account-row">
        <p className="account-row-text">Technique cards you&apos;ve saved as favourites.</p>
        <Link to="/favourites" className="account-button account-button-quiet">
          View favourites
        </Link>
      </div>
    </section>
  );
}

function HelpLine() {
  const { contactEmail } = config();
  const href = `mailto:${contactEmail}`;
  return (
    <p className="account-help">
      Need help?{' '}
      <a
        href={href}
        className="account-link"
        onClick={(event) => {
          event.preventDefault();
          void openOutside(href);
        }}
      >
        {contactEmail}
      </a>
    </p>
  );
}

export function AccountPage() {
  const navigate = useNavigate();
  const [loaded, setLoaded] = useState<Loaded>({ state: 'loading' });

  useEffect(() => {
    let current = true;
    void loadDetails().then((details) => {
      if (!current) return;
      if (details === 'unauthorised') navigate('/login?redirect=/account', { replace: true });
      else setLoaded({ state: 'ready', details });
    });
    return () => {
      current = false;
    };
  }, [navigate]);

  if (loaded.state === 'loading') {
    return (
      <main className="account-page account-page-loading">
        <div className="account-spinner" role="progressbar" aria-label="Loading" />
      </main>
    );
  }
  const { details } = loaded;
  if (!details) return <main className="account-page" />;
  return (
    <main className="account-page">
      <div className="account-card">
        <Link to="/planner" className="account-back">
          <ArrowLeftIcon /> Back to Planner
        </Link>
        <header className="account-heading">
          <h1 className="account-title">Your Account</h1>
          <p className="account-subtitle">Quillory</p>
        </header>
        <ProfileSection details={details} />
        <SavedCardsSection />
        <ChangePasswordSection />
        <DeleteAccountSection />
        <HelpLine />
      </div>
    </main>
  );
}
