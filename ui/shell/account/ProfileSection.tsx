// The account page's profile: the name (editable in place), the address and the joining date.
import { useState } from 'react';
import type { FormEvent, KeyboardEvent } from 'react';
import { useUser } from '../session/UserProvider';
import type { AccountDetails } from './AccountPage';
import { ErrorMessage, SuccessMessage } from './fields';
import { memberSince } from './memberSince';
import { callService, errorMessage, textField } from './serviceCall';

export const MAX_NAME_LENGTH = 100;

function NameEditor({
  initial,
  onSaved,
  onCancel,
}: {
  initial: string;
  onSaved(name: string): void;
  onCancel(): void;
}) {
  const [draft, setDraft] = useState(initial);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState('');

  const save = async (event?: FormEvent) => {
    event?.preventDefault();
    if (busy) return;
    setError('');
    setBusy(true);
    try {
      const answer = await callService('/api/account/update-profile', {
        method: 'POST',
        json: { name: draft.trim() },
      });
      if (answer.ok) {
        onSaved(textField(answer.body.user, 'name') ?? draft.trim());
        return;
      }
      setError(errorMessage(answer, 'Failed to update name'));
    } catch {
      setError('Network error');
    }
    setBusy(false);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      onCancel();
    }
  };

  return (
    <form className="account-name-editor" onSubmit={(event) => void save(event)}>
      <div className="account-name-editor-row">
        <input
          className="account-input"
          aria-label="Name"
          maxLength={MAX_NAME_LENGTH}
          autoFocus
          value={draft}
          onChange={(event) => setDraft(event.target.value)}
          onKeyDown={onKeyDown}
        />
        <button type="submit" className="account-button account-button-primary" disabled={busy}>
          {busy ? '…' : 'Save'}
        </button>
        <button type="button" className="account-button account-button-quiet" onClick={onCancel}>
          Cancel
        </button>
      </div>
      <ErrorMessage>{error}</ErrorMessage>
    </form>
  );
}

export function ProfileSection({ details }: { details: AccountDetails }) {
  const { refresh } = useUser();
  const [name, setName] = useState(details.name);
  const [editing, setEditing] = useState(false);
  const [notice, setNotice] = useState('');
  const since = memberSince(details.createdAt);

  const saved = (next: string) => {
    setName(next);
    setEditing(false);
    setNotice('Name updated.');
    // The header shows the name too.
    void refresh();
  };

  return (
    <section className="account-section" aria-labelledby="account-profile">
      <h2 id="account-profile" className="account-section-title">
        Profile
      </h2>
      <dl className="account-facts">
        <div className="account-fact">
          <dt>Name</dt>
          <dd>
            {editing ? (
              <NameEditor initial={name} onSaved={saved} onCancel={() => setEditing(false)} />
            ) : (
              <div className="account-fact-value">
                <span className={name ? undefined : 'account-muted'}>{name || 'No name set'}</span>
                <button
                  type="button"
                  className="account-link account-link-button"
                  onClick={() => {
                    setNotice('');
                    setEditing(true);
                  }}
                >
                  Edit
                </button>
              </div>
            )}
          </dd>
        </div>
        <div className="account-fact">
          <dt>Email</dt>
          <dd>
            <div className="account-fact-value">{details.email}</div>
          </dd>
        </div>
        {since && (
          <div className="account-fact">
            <dt>Member since</dt>
            <dd>
              <div className="account-fact-value">{since}</div>
            </dd>
          </div>
        )}
      </dl>
      <SuccessMessage>{notice}</SuccessMessage>
    </section>
  );
}
