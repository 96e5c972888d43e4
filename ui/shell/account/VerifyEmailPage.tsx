// "/verify-email?token=…": the page the verification mail links to. A token works once, so it
// is sent once per document however often the page renders.
import { useEffect, useState } from 'react';
import { Link, useSearchParams } from 'react-router-dom';
import { AlarmIcon, CheckCircleIcon, CrossCircleIcon, HourglassIcon } from '../icons/icons';
import { NoticeSymbol, PlainScene } from './AuthScene';
import { callService } from './serviceCall';
import { useDelayedNavigation } from './useDelayedNavigation';

export const VERIFIED_REDIRECT_DELAY_MS = 3000;

type Outcome = 'verified' | 'expired' | 'invalid';
type Stage = 'loading' | 'verifying' | Outcome;

const outcomes = new Map<string, Promise<Outcome>>();

async function askService(token: string): Promise<Outcome> {
  try {
    const answer = await callService(`/api/auth/verify-email?token=${encodeURIComponent(token)}`, {
      method: 'GET',
    });
    if (answer.body.success === true) return 'verified';
    if (answer.body.code === 'TOKEN_EXPIRED') return 'expired';
  } catch {
    // An unreachable service reads as a link that did not work; the page offers the way back.
  }
  return 'invalid';
}

function verify(token: string): Promise<Outcome> {
  let outcome = outcomes.get(token);
  if (!outcome) {
    outcome = askService(token);
    outcomes.set(token, outcome);
  }
  return outcome;
}

function Verified() {
  useDelayedNavigation('/login', VERIFIED_REDIRECT_DELAY_MS, true);
  return (
    <div className="auth-notice" role="status">
      <NoticeSymbol symbol={<CheckCircleIcon size={34} />} tone="good" />
      <h1 className="auth-title">Email verified!</h1>
      <p className="auth-notice-text">Your account is now active. Redirecting you to sign in...</p>
      <Link to="/login" className="auth-link">
        Click here if you&apos;re not redirected
      </Link>
    </div>
  );
}

function Notice({ stage }: { stage: Stage }) {
  switch (stage) {
    case 'loading':
      return <p className="auth-notice-text auth-loading">Loading...</p>;
    case 'verifying':
      return (
        <div className="auth-notice" role="status" aria-busy="true">
          <NoticeSymbol symbol={<HourglassIcon size={34} />} tone="wait" />
          <h1 className="auth-title">Verifying...</h1>
          <p className="auth-notice-text">Please wait while we verify your email.</p>
        </div>
      );
    case 'verified':
      return <Verified />;
    case 'expired':
      return (
        <div className="auth-notice">
          <NoticeSymbol symbol={<AlarmIcon size={34} />} tone="wait" />
          <h1 className="auth-title">Link expired</h1>
          <p className="auth-notice-text">
            This verification link has expired. Request a new one below.
          </p>
          <Link to="/check-email" className="auth-button auth-button-primary">
            Resend verification email
          </Link>
        </div>
      );
    case 'invalid':
      return (
        <div className="auth-notice">
          <NoticeSymbol symbol={<CrossCircleIcon size={34} />} tone="bad" />
          <h1 className="auth-title">Invalid link</h1>
          <p className="auth-notice-text">
            This verification link is invalid or has already been used.
          </p>
          <Link to="/login" className="auth-button auth-button-secondary">
            Back to sign in
          </Link>
        </div>
      );
  }
}

export function VerifyEmailPage() {
  const [params] = useSearchParams();
  const token = params.get('token');
  const [stage, setStage] = useState<Stage>('loading');

  useEffect(() => {
    if (!token) {
      setStage('invalid');
      return;
    }
    let current = true;
    setStage('verifying');
    void verify(token).then((outcome) => {
      if (current) setStage(outcome);
    });
    return () => {
      current = false;
    };
  }, [token]);

  return (
    <PlainScene>
      <Notice stage={stage} />
    </PlainScene>
  );
}
