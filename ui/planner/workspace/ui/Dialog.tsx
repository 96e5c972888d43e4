// A modal card over the planner: a title, a body and a row of buttons. A press beside the card
// counts as the first (cancelling) choice.
import { useEffect, useRef } from 'react';
import type { ReactNode } from 'react';

export interface DialogButton {
  label: string;
  onClick(): void;
  tone?: 'primary' | 'danger' | 'plain';
  disabled?: boolean;
}

export function Dialog({
  title,
  children,
  buttons,
  onDismiss,
  wide = false,
  labelledBy = 'planner-dialog-title',
}: {
  title: string;
  children?: ReactNode;
  buttons: DialogButton[];
  onDismiss(): void;
  wide?: boolean;
  labelledBy?: string;
}) {
  const card = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const previous = document.activeElement as HTMLElement | null;
    card.current?.querySelector<HTMLElement>('[data-autofocus], button.tone-primary')?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') {
        event.stopPropagation();
        onDismiss();
      }
    };
    window.addEventListener('keydown', onKey, true);
    return () => {
      window.removeEventListener('keydown', onKey, true);
      previous?.focus?.();
    };
  }, [onDismiss]);

  return (
    <div
      className="planner-dialog-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onDismiss();
      }}
    >
      <div
        ref={card}
        className={`planner-dialog${wide ? ' planner-dialog-wide' : ''}`}
        role="dialog"
        aria-modal="true"
        aria-labelledby={labelledBy}
      >
        <h2 id={labelledBy} className="planner-dialog-title">
          {title}
        </h2>
        {children && <div className="planner-dialog-body">{children}</div>}
        <div className="planner-dialog-buttons">
          {buttons.map((button) => (
            <button
              key={button.label}
              type="button"
              className={`planner-button tone-${button.tone ?? 'plain'}`}
              disabled={button.disabled}
              onClick={button.onClick}
            >
              {button.label}
            </button>
          ))}
        </div>
      </div>
    </div>
  );
}
