// The card viewer: a technique over the page in a modal, with its neighbours one key away.
import { useEffect, useRef, useState } from 'react';
import type { ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { useLocation, useNavigate } from 'react-router-dom';
import { useArcContext } from '../../shell';
import { FullCard, NeighbourArrows } from './FullCard';
import { useTechnique } from './service';
import { usageLabel } from './usage';

export interface CardViewerProps {
  id: number;
  onClose?(): void;
  onPrevious?: (() => void) | null;
  onNext?: (() => void) | null;
}

/** Keeps the page behind a modal from scrolling while the modal is open. */
export function useScrollLock(): void {
  useEffect(() => {
    const root = document.documentElement;
    const before = root.style.overflow;
    root.style.overflow = 'hidden';
    return () => {
      root.style.overflow = before;
    };
  }, []);
}

/** A modal layer: the dimmed backdrop closes it, presses inside do not. */
export function Modal({
  label,
  onClose,
  children,
  className,
}: {
  label: string;
  onClose?(): void;
  children: ReactNode;
  className?: string;
}) {
  useScrollLock();
  return createPortal(
    <div
      className="lib-modal"
      role="dialog"
      aria-modal="true"
      aria-label={label}
      onClick={(event) => {
        if (event.target === event.currentTarget) onClose?.();
      }}
    >
      <div className={`lib-modal-card${className ? ` ${className}` : ''}`}>{children}</div>
    </div>,
    document.body,
  );
}

export function CardViewer({ id, onClose, onPrevious, onNext }: CardViewerProps) {
  // A related technique opened from the card replaces the shown one until the id changes.
  const [related, setRelated] = useState<{ from: number; id: number } | null>(null);
  const shownId = related && related.from === id ? related.id : id;
  const answer = useTechnique(shownId);
  const usages = useArcContext().getUsages(shownId);
  const navigate = useNavigate();
  const location = useLocation();

  const actions = useRef({ onClose, onPrevious, onNext });
  actions.current = { onClose, onPrevious, onNext };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const { onClose: close, onPrevious: previous, onNext: next } = actions.current;
      if (event.key === 'Escape') close?.();
      else if (event.key === 'ArrowLeft') previous?.();
      else if (event.key === 'ArrowRight') next?.();
      else return;
      event.preventDefault();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  // A link inside the card (a sub-category) leads elsewhere: the viewer goes with it.
  const firstLocation = useRef(location.key);
  useEffect(() => {
    if (location.key !== firstLocation.current) actions.current.onClose?.();
  }, [location.key]);

  return (
    <Modal label="Technique" onClose={onClose} className="lib-viewer">
      {answer.status === 'ok' ? (
        <FullCard
          record={answer.value}
          dark
          onClose={onClose}
          onRelated={(next) => setRelated({ from: id, id: next })}
        />
      ) : (
        <div className="lib-full dark-card lib-loading-card">
          {onClose && (
            <button type="button" className="lib-close" aria-label="Close" onClick={onClose}>
              ×
            </button>
          )}
          <p>Loading...</p>
        </div>
      )}
      {usages.length > 0 && (
        <div className="lib-viewer-arc">
          <span>In your arc</span>
          {usages.map((usage) => (
            <button
              key={`${usage.plannerId}:${usage.slotIndex}`}
              type="button"
              onClick={() => {
                onClose?.();
                navigate('/planner');
              }}
            >
              ↳ {usageLabel(usage)} — {usage.plannerName}
            </button>
          ))}
        </div>
      )}
      <NeighbourArrows onPrevious={onPrevious} onNext={onNext} />
    </Modal>
  );
}
