// What changed in this version, shown once: dismissing it records the version it was shown for.
import { useEffect, useState } from 'react';
import { readStorage, writeStorage } from '../../platform/storage';
import { StarIcon } from '../icons/icons';
import { APP_VERSION, WHATS_NEW } from '../version';
import './notices.css';

export const WHATS_NEW_SEEN_KEY = 'qyl-whats-new-seen';

export function WhatsNewNotice() {
  const [open, setOpen] = useState(false);

  useEffect(() => {
    if (WHATS_NEW.length > 0 && readStorage(WHATS_NEW_SEEN_KEY) !== APP_VERSION) setOpen(true);
  }, []);

  if (!open) return null;
  const dismiss = () => {
    // A failed write only means the notice shows again on the next load.
    writeStorage(WHATS_NEW_SEEN_KEY, APP_VERSION);
    setOpen(false);
  };
  return (
    <div className="notice-backdrop whats-new-backdrop" onClick={dismiss}>
      <div
        className="notice-card whats-new"
        role="dialog"
        aria-modal="true"
        aria-labelledby="whats-new-title"
        onClick={(event) => event.stopPropagation()}
      >
        <div className="notice-badge whats-new-badge">
          <StarIcon size={22} />
        </div>
        <h2 id="whats-new-title" className="notice-title">
          What&apos;s new in {APP_VERSION}
        </h2>
        <p className="notice-subtitle">Quillory</p>
        <ul className="whats-new-list">
          {WHATS_NEW.map((entry) => {
            const stop = entry.indexOf('. ');
            return (
              <li key={entry}>
                {stop > 0 ? (
                  <>
                    <strong>{entry.slice(0, stop + 1)}</strong>
                    {entry.slice(stop + 1)}
                  </>
                ) : (
                  entry
                )}
              </li>
            );
          })}
        </ul>
        <button type="button" className="notice-button" onClick={dismiss} autoFocus>
          Got it
        </button>
      </div>
    </div>
  );
}
