// The account page's password change: the current password proves it is the writer.
import { useState } from 'react';
import type { FormEvent } from 'react';
import { ErrorMessage, SuccessMessage, TextField } from './fields';
import { MIN_PASSWORD_LENGTH } from './passwordRules';
import { callService, errorMessage } from './serviceCall';

export function ChangePasswordSection() {
  const [current, setCurrent] = useState('');
  const [next, setNext] = useState('');
  const [confirm, setConfirm] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState('');
  const [notice, setNotice] = useState('');

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setError('');
    setNotice('');
    if (next !== confirm) {
      setError('New passwords do not match');
      return;
    }
    setBusy(true);
    try {
      const answer = await callService('/api/account/change-password', {
        method: 'POST',
        json: { currentPassword: current, newPassword: next },
      });
      if (answer.ok) {
        setNotice('Password updated successfully.');
        setCurrent('');
        setNext('');
        setConfirm('');
      } else {
        setError(errorMessage(answer, 'Failed to update password'));
      }
    } catch {
      setError('Network error');
    }
    setBusy(false);
  };

  return (
    <section className="account-section" aria-labelledby="account-password">
      <h2 id="account-password" className="account-section-title">
        Change Password
      </h2>
      <form className="account-form" onSubmit={(event) => void submit(event)}>
        <TextField
          label="Current password"
          type="password"
          name="current-password"
          autoComplete="current-password"
          required
          value={current}
          onValue={setCurrent}
        />
        <div className="account-form-pair">
          <TextField
            label={
              <>
                New password{' '}
                <span className="auth-field-optional">(min. {MIN_PASSWORD_LENGTH} characters)</span>
              </>
            }
            type="password"
            name="new-password"
            autoComplete="new-password"
            required
            minLength={MIN_PASSWORD_LENGTH}
            value={next}
            onValue={setNext}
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
        </div>
        <ErrorMessage>{error}</ErrorMessage>
        <SuccessMessage>{notice}</SuccessMessage>
        <div className="account-actions">
          <button type="submit" className="account-button account-button-primary" disabled={busy}>
            {busy ? 'Updating…' : 'Update password'}
          </button>
        </div>
      </form>
    </section>
  );
}
