// "/login": sign in with e-mail and password, then on to the page that sent the writer here.
import { useState } from 'react';
import type { FormEvent } from 'react';
import { Link, useNavigate, useSearchParams } from 'react-router-dom';
import { writeStorage } from '../../platform/storage';
import { AUTH_TOKEN_KEY } from '../session/requestRewrite';
import { safeRedirect } from '../session/redirect';
import { useUser } from '../session/UserProvider';
import { AuthScene, CardFooter, CardHeading, LogoLockup } from './AuthScene';
import { CheckField, ErrorMessage, SubmitButton, TextField } from './fields';
import { callService, errorMessage, textField } from './serviceCall';
import { withRedirect } from './withRedirect';

export function LoginPage() {
  const [params] = useSearchParams();
  const redirect = params.get('redirect');
  const navigate = useNavigate();
  const { refresh } = useUser();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [rememberMe, setRememberMe] = useState(false);
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setError('');
    setBusy(true);
    try {
      const answer = await callService('/api/auth/login', {
        method: 'POST',
        json: { email, password, rememberMe },
      });
      if (!answer.parsed) {
        setError('Network error');
      } else if (!answer.ok) {
        setError(errorMessage(answer, 'Login failed'));
      } else {
        // Without a token in the answer the session rides on the service's cookie alone.
        const token = textField(answer.body, 'token');
        if (token) writeStorage(AUTH_TOKEN_KEY, token);
        await refresh();
        navigate(safeRedirect(redirect));
        return;
      }
    } catch {
      setError('Network error');
    }
    setBusy(false);
  };

  return (
    <AuthScene panelTitle="QUILLORY PLANNER">
      <LogoLockup />
      <CardHeading title="Welcome back" subtitle="Sign in to your account" />
      <form className="auth-form" onSubmit={(event) => void submit(event)}>
        <ErrorMessage>{error}</ErrorMessage>
        <TextField
          label="Email"
          type="email"
          name="email"
          autoComplete="email"
          required
          value={email}
          onValue={setEmail}
        />
        <TextField
          label="Password"
          aside={
            <Link to="/forgot-password" className="auth-link auth-link-small">
              Forgot password?
            </Link>
          }
          type="password"
          name="password"
          autoComplete="current-password"
          required
          value={password}
          onValue={setPassword}
        />
        <CheckField checked={rememberMe} onChecked={setRememberMe}>
          Remember me for 30 days
        </CheckField>
        <SubmitButton busy={busy} busyLabel="Signing in…" label="Sign In" />
      </form>
      <CardFooter>
        No account?{' '}
        <Link to={withRedirect('/register', redirect)} className="auth-link">
          Create a free account to save favourite techniques
        </Link>
      </CardFooter>
    </AuthScene>
  );
}
