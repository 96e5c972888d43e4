// "/forgot-password": asks for a reset link. The answer is the same whether or not the address
// has an account, so the page never says which.
import { useState } from 'react';
import type { FormEvent } from 'react';
import { Link } from 'react-router-dom';
import { AuthScene, CardFooter, CardHeading, NoticeSymbol } from './AuthScene';
import { ErrorMessage, SubmitButton, TextField } from './fields';
import { callService, errorMessage } from './serviceCall';

function SentNotice({ email, onTryAgain }: { email: string; onTryAgain(): void }) {
  return (
    <div className="auth-notice" role="status">
      <NoticeSymbol symbol="✉️" />
      <h1 className="auth-title">Check your inbox</h1>
      <p className="auth-notice-text">
        If an account exists for <strong>{email}</strong>, we&apos;ve sent a password reset link. It
        expires in 1 hour.
      </p>
      <p className="auth-notice-aside">
        No email? Check your spam folder, or{' '}
        <button type="button" className="auth-link auth-link-button" onClick={onTryAgain}>
          try again
        </button>
      </p>
      <Link to="/login" className="auth-button auth-button-secondary">
        Back to sign in
      </Link>
    </div>
  );
}

export function ForgotPasswordPage() {
  const [email, setEmail] = useState('');
  const [sentTo, setSentTo] = useState<string | null>(null);
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setError('');
    setBusy(true);
    try {
      const answer = await callService('/api/auth/forgot-password', {
        method: 'POST',
        json: { email },
      });
      if (answer.ok) setSentTo(email);
      else setError(errorMessage(answer, 'Something went wrong'));
    } catch {
      setError('Network error. Please try again.');
    }
    setBusy(false);
  };

  if (sentTo !== null) {
    return (
      <AuthScene>
        <SentNotice email={sentTo} onTryAgain={() => setSentTo(null)} />
      </AuthScene>
    );
  }
  return (
    <AuthScene>
      <CardHeading
        title="Forgot your password?"
        subtitle="Enter your email and we'll send you a reset link."
      />
      <form className="auth-form" onSubmit={(event) => void submit(event)}>
        <ErrorMessage>{error}</ErrorMessage>
        <TextField
          label="Email address"
          type="email"
          name="email"
          autoComplete="email"
          required
          autoFocus
          value={email}
          onValue={setEmail}
        />
        <SubmitButton busy={busy} busyLabel="Sending…" label="Send reset link" />
      </form>
      <CardFooter>
        Remembered it?{' '}
        <Link to="/login" className="auth-link">
          Sign in
        </Link>
      </CardFooter>
    </AuthScene>
  );
}
