// The account page's last section: removing the account, confirmed by typing a word.
import { useId, useState } from 'react';
import type { FormEvent } from 'react';
import { useNavigate } from 'react-router-dom';
import { removeStorage } from '../../platform/storage';
import { AUTH_TOKEN_KEY } from '../session/requestRewrite';
import { useUser } from '../session/UserProvider';
import { ErrorMessage } from './fields';
import { callService, errorMessage } from './serviceCall';

export const CONFIRM_WORD = 'DELETE';

export function DeleteAccountSection() {
  const navigate = useNavigate();
  const { refresh } = useUser();
  const fieldId = useId();
  const [typed, setTyped] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState('');

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (typed !== CONFIRM_WORD) return;
    setError('');
    setBusy(true);
    try {
      const answer = await callService('/api/account/delete', { method: 'DELETE' });
      if (answer.ok) {
        // The session died with the account: forget its token and the user it named.
        removeStorage(AUTH_TOKEN_KEY);
        await refresh();
        navigate('/?deleted=1');
        return;
      }
      setError(errorMessage(answer, 'Failed to delete account'));
    } catch {
      setError('Network error');
    }
    setBusy(false);
  };

  return (
    <section className="account-section account-danger" aria-labelledby="account-delete">
      <h2 id="account-delete" className="account-section-title">
        Delete Account
      </h2>
      <p className="account-danger-text">
        Permanently deletes your account and all your data. <strong>This cannot be undone.</strong>
      </p>
      <form className="account-form" onSubmit={(event) => void submit(event)}>
        <div className="auth-field">
          <label htmlFor={fieldId} className="auth-field-label">
            Type <strong>{CONFIRM_WORD}</strong> to confirm
          </label>
          <div className="account-delete-row">
            <input
              id={fieldId}
              className="auth-input"
              placeholder={CONFIRM_WORD}
              autoComplete="off"
              spellCheck={false}
              value={typed}
              onChange={(event) => setTyped(event.target.value)}
            />
            <button
              type="submit"
              className="account-button account-button-danger"
              disabled={busy || typed !== CONFIRM_WORD}
            >
              {busy ? 'Deleting…' : 'Delete my account permanently'}
            </button>
          </div>
        </div>
        <ErrorMessage>{error}</ErrorMessage>
      </form>
    </section>
  );
}
