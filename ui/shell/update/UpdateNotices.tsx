// The two update notices: a banner for a newer version, a dialog that cannot be dismissed when
// this version is no longer supported.
import { useEffect, useState } from 'react';
import { CloseIcon, DocumentIcon } from '../icons/icons';
import { APP_VERSION } from '../version';
import { quitAndDownload } from './openDownload';
import { useVersionCheck } from './useVersionCheck';
import '../notices/notices.css';

const BANNER_CLASS = 'has-update-banner';

function UpdateBanner({ latest, downloadUrl }: { latest: string; downloadUrl: string }) {
  const [dismissed, setDismissed] = useState(false);
  const [leaving, setLeaving] = useState(false);
  useEffect(() => {
    // Sticky headers move down by the banner's height while it shows.
    document.documentElement.classList.toggle(BANNER_CLASS, !dismissed);
    return () => document.documentElement.classList.remove(BANNER_CLASS);
  }, [dismissed]);
  if (dismissed) return null;
  return (
    <div className="update-banner" role="status">
      <p className="update-banner-text">
        <strong>Quillory {latest} is available.</strong> You&apos;re on {APP_VERSION}.{' '}
        <button
          type="button"
          className="update-banner-link"
          disabled={leaving}
          onClick={() => {
            setLeaving(true);
            void quitAndDownload(downloadUrl);
          }}
        >
          Quit &amp; download the latest version →
        </button>
      </p>
      <button
        type="button"
        className="update-banner-close"
        aria-label="Dismiss update notice"
        onClick={() => setDismissed(true)}
      >
        <CloseIcon size={14} />
      </button>
    </div>
  );
}

function UpdateRequiredDialog({ latest, downloadUrl }: { latest: string; downloadUrl: string }) {
  const [leaving, setLeaving] = useState(false);
  return (
    <div className="notice-backdrop update-required-backdrop">
      <div
        className="notice-card update-required"
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="update-required-title"
      >
        <div className="notice-badge update-required-badge">
          <DocumentIcon size={24} />
        </div>
        <h2 id="update-required-title" className="notice-title">
          Update Required
        </h2>
        <p className="update-required-text">
          Quillory <strong>{latest}</strong> is now available. Your current version ({APP_VERSION})
          is no longer supported. Please download the latest version to continue.
        </p>
        <button
          type="button"
          className="notice-button notice-button-wide"
          disabled={leaving}
          autoFocus
          onClick={() => {
            setLeaving(true);
            void quitAndDownload(downloadUrl);
          }}
        >
          Quit &amp; Download {latest} →
        </button>
        <p className="update-required-note">Your stories are saved and will be waiting for you.</p>
      </div>
    </div>
  );
}

export function UpdateBannerSlot() {
  const notice = useVersionCheck();
  return notice.kind === 'banner' ? <UpdateBanner {...notice} /> : null;
}

export function UpdateRequiredSlot() {
  const notice = useVersionCheck();
  return notice.kind === 'required' ? <UpdateRequiredDialog {...notice} /> : null;
}
