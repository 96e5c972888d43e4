// The form parts every account page shares: a labelled field, a check box and the messages.
import { useId } from 'react';
import type { InputHTMLAttributes, ReactNode } from 'react';

type InputProps = Omit<InputHTMLAttributes<HTMLInputElement>, 'id' | 'onChange'>;

export function TextField({
  label,
  aside,
  hint,
  onValue,
  ...input
}: InputProps & {
  label: ReactNode;
  /** Beside the label on the right, e.g. "Forgot password?". */
  aside?: ReactNode;
  hint?: string;
  onValue(value: string): void;
}) {
  const id = useId();
  const hintId = `${id}-hint`;
  return (
    <div className="auth-field">
      <div className="auth-field-label-row">
        <label htmlFor={id} className="auth-field-label">
          {label}
        </label>
        {aside}
      </div>
      <input
        id={id}
        className="auth-input"
        aria-describedby={hint ? hintId : undefined}
        onChange={(event) => onValue(event.target.value)}
        {...input}
      />
      {hint && (
        <p id={hintId} className="auth-field-hint">
          {hint}
        </p>
      )}
    </div>
  );
}

export function CheckField({
  checked,
  onChecked,
  children,
}: {
  checked: boolean;
  onChecked(checked: boolean): void;
  children: ReactNode;
}) {
  return (
    <label className="auth-check">
      <input
        type="checkbox"
        checked={checked}
        onChange={(event) => onChecked(event.target.checked)}
      />
      <span>{children}</span>
    </label>
  );
}

/** A refusal or failure, announced; the text comes from the page or the service, as text. */
export function ErrorMessage({ children }: { children: ReactNode }) {
  if (!children) return null;
  return (
    <div className="auth-message auth-message-error" role="alert">
      {children}
    </div>
  );
}

export function SuccessMessage({ children }: { children: ReactNode }) {
  if (!children) return null;
  return (
    <div className="auth-message auth-message-success" role="status">
      {children}
    </div>
  );
}

export function SubmitButton({
  busy,
  busyLabel,
  label,
  disabled,
  tone = 'primary',
}: {
  busy: boolean;
  busyLabel: string;
  label: string;
  disabled?: boolean;
  tone?: 'primary' | 'danger';
}) {
  return (
    <button
      type="submit"
      className={`auth-button auth-button-${tone}`}
      disabled={busy || disabled}
      aria-busy={busy}
    >
      {busy ? busyLabel : label}
    </button>
  );
}
