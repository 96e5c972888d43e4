// "/check-email": where registration ends, and where a writer asks for another verification
// link. Any answer counts as sent: the service never says whether an address has an account.
import { useState } from 'react';
import type { FormEvent } from 'react';
import { Link } from 'react-router-dom';
import { NoticeSymbol, PlainScene } from './AuthScene';
import { ErrorMessage, SuccessMessage } from './fields';
import { callService } from './serviceCall';

function ResendForm() {
  const [email, setEmail] = useState('');
  const [sent, setSent] = useState(false);
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setError('');
    setBusy(true);
    try {
      await callService('/api/auth/resend-verification', { method: 'POST', json: { email } });
      setSent(true);
    } catch {
      setError('Something went wrong. Please try again.');
    }
    setBusy(false);
  };

  if (sent) return <SuccessMessage>Verification email resent. Check your inbox.</SuccessMessage>;
  return (
    <form className="auth-resend" onSubmit={(event) => void submit(event)}>
      <ErrorMessage>{error}</ErrorMessage>
      <div className="auth-resend-row">
        <input
          className="auth-input"
          type="email"
          name="email"
          autoComplete="email"
          placeholder="Enter your email"
          aria-label="Email"
          value={email}
          onChange={(event) => setEmail(event.target.value)}
        />
        <button
          type="submit"
          className="auth-button auth-button-primary"
          disabled={busy || email.trim() === ''}
        >
          {busy ? 'Sending...' : 'Resend verification email'}
        </button>
      </div>
    </form>
  );
}

export function CheckEmailPage() {
  return (
    <PlainScene>
      <div className="auth-notice">
        <NoticeSymbol symbol="✉️" />
        <h1 className="auth-title">Check your email</h1>
        <p className="auth-notice-text">
          We&apos;ve sent a verification link to your email address. Click the link to activate your
          account.
        </p>
        <p className="auth-notice-aside">
          The link expires in 24 hours. Check your spam folder if you don&apos;t see it.
        </p>
        <div className="auth-divider" />
        <p className="auth-resend-title">Didn&apos;t receive it?</p>
        <ResendForm />
        <Link to="/login" className="auth-link auth-back-link">
          Back to sign in
        </Link>
      </div>
    </PlainScene>
  );
}
