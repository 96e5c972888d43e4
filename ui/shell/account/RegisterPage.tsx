// "/register": a free account, confirmed by a link mailed to the address.
import { useState } from 'react';
import type { FormEvent, MouseEvent } from 'react';
import { Link, useNavigate, useSearchParams } from 'react-router-dom';
import { config } from '../config';
import { AuthScene, CardFooter, CardHeading } from './AuthScene';
import { CheckField, ErrorMessage, SubmitButton, TextField } from './fields';
import { openOutside } from './openOutside';
import { MIN_PASSWORD_LENGTH, PASSWORD_HINT } from './passwordRules';
import { callService, errorMessage } from './serviceCall';
import { withRedirect } from './withRedirect';

function OutsideLink({ href, children }: { href: string; children: string }) {
  const open = (event: MouseEvent) => {
    event.preventDefault();
    void openOutside(href);
  };
  return (
    <a href={href} className="auth-link" onClick={open} rel="noopener noreferrer">
      {children}
    </a>
  );
}

export function RegisterPage() {
  const [params] = useSearchParams();
  const redirect = params.get('redirect');
  const navigate = useNavigate();
  const [name, setName] = useState('');
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const [agreed, setAgreed] = useState(false);
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);
  const { termsUrl, privacyUrl } = config();

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setError('');
    if (password !== confirm) {
      setError('Passwords do not match');
      return;
    }
    if (!agreed) {
      setError('Please agree to the Terms of Service and Privacy Policy to continue');
      return;
    }
    setBusy(true);
    try {
      const answer = await callService('/api/auth/register', {
        method: 'POST',
        json: { name: name.trim(), email, password },
      });
      if (answer.ok) {
        navigate(withRedirect('/check-email', redirect));
        return;
      }
      setError(errorMessage(answer, 'Registration failed'));
    } catch {
      setError('Network error');
    }
    setBusy(false);
  };

  return (
    <AuthScene panelTitle="Quillory Planner">
      <CardHeading title="Create your account" subtitle="Free access to technique cards and more" />
      <form className="auth-form" onSubmit={(event) => void submit(event)}>
        <ErrorMessage>{error}</ErrorMessage>
        <TextField
          label={
            <>
              Name <span className="auth-field-optional">(optional)</span>
            </>
          }
          name="name"
          autoComplete="name"
          maxLength={100}
          value={name}
          onValue={setName}
        />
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
          type="password"
          name="new-password"
          autoComplete="new-password"
          required
          minLength={MIN_PASSWORD_LENGTH}
          hint={PASSWORD_HINT}
          value={password}
          onValue={setPassword}
        />
        <TextField
          label="Confirm Password"
          type="password"
          name="confirm-password"
          autoComplete="new-password"
          required
          value={confirm}
          onValue={setConfirm}
        />
        <CheckField checked={agreed} onChecked={setAgreed}>
          I agree to the <OutsideLink href={termsUrl}>Terms of Service</OutsideLink> and{' '}
          <OutsideLink href={privacyUrl}>Privacy Policy</OutsideLink>
        </CheckField>
        <SubmitButton
          busy={busy}
          busyLabel="Creating account…"
          label="Create free account"
          disabled={!agreed}
        />
      </form>
      <CardFooter>
        Already have an account?{' '}
        <Link to={withRedirect('/login', redirect)} className="auth-link">
          Sign in
        </Link>
      </CardFooter>
    </AuthScene>
  );
}
