// "/reset-password?token=…": the page a reset link opens; a new password, then sign in again.
import { useState } from 'react';
import type { FormEvent } from 'react';
import { Link, useSearchParams } from 'react-router-dom';
import { BrokenLinkIcon } from './accountIcons';
import { AuthScene, CardHeading, NoticeSymbol } from './AuthScene';
import { ErrorMessage, SubmitButton, TextField } from './fields';
import { MIN_PASSWORD_LENGTH, PASSWORD_HINT } from './passwordRules';
import { callService, errorMessage } from './serviceCall';
import { useDelayedNavigation } from './useDelayedNavigation';

export const RESET_REDIRECT_DELAY_MS = 2500;

function InvalidLink() {
  return (
    <div className="auth-notice">
      <NoticeSymbol symbol={<BrokenLinkIcon />} tone="bad" />
      <p className="auth-notice-text">This reset link is invalid or has expired.</p>
      <Link to="/forgot-password" className="auth-button auth-button-primary">
        Request a new reset link
      </Link>
    </div>
  );
}

function Updated() {
  useDelayedNavigation('/login', RESET_REDIRECT_DELAY_MS, true);
  return (
    <div className="auth-notice" role="status">
      <NoticeSymbol symbol="✓" tone="good" />
      <h1 className="auth-title">Password updated</h1>
      <p className="auth-notice-text">Redirecting you to sign in…</p>
    </div>
  );
}

function ResetForm({ token, onDone }: { token: string; onDone(): void }) {
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setError('');
    if (password !== confirm) {
      setError('Passwords do not match');
      return;
    }
    setBusy(true);
    try {
      const answer = await callService('/api/auth/reset-password', {
        method: 'POST',
        json: { token, password },
      });
      if (answer.ok) {
        onDone();
        return;
      }
      setError(errorMessage(answer, 'Something went wrong'));
    } catch {
      setError('Network error. Please try again.');
    }
    setBusy(false);
  };

  return (
    <>
      <CardHeading
        title="Set a new password"
        subtitle="Choose a strong password for your account."
      />
      <form className="auth-form" onSubmit={(event) => void submit(event)}>
        <ErrorMessage>
          {error && (
            <>
              {error}
              {error.includes('expired') && (
                <>
                  {' '}
                  <Link to="/forgot-password" className="auth-link">
                    Request a new link
                  </Link>
                </>
              )}
            </>
          )}
        </ErrorMessage>
        <TextField
          label="New password"
          type="password"
          name="new-password"
          autoComplete="new-password"
          required
          minLength={MIN_PASSWORD_LENGTH}
          autoFocus
          hint={PASSWORD_HINT}
          value={password}
          onValue={setPassword}
        />
        <TextField
          label="Confirm new password"
          type="password"
          name="confirm-password"
          autoComplete="new-password"
          required
          value={confirm}
          onValue={setConfirm}
        />
        <SubmitButton busy={busy} busyLabel="Updating…" label="Update password" />
      </form>
    </>
  );
}

export function ResetPasswordPage() {
  const [params] = useSearchParams();
  const token = params.get('token');
  const [done, setDone] = useState(false);
  let content;
  if (!token) content = <InvalidLink />;
  else if (done) content = <Updated />;
  else content = <ResetForm token={token} onDone={() => setDone(true)} />;
  return <AuthScene>{content}</AuthScene>;
}
