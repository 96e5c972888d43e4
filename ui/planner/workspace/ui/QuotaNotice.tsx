// The notice shown when local storage is full: the work is still in memory and in the
// application-data files, but the writer should make room.
import { useEffect } from 'react';
import { QUOTA_EXCEEDED_EVENT } from '../storage/workingStorage';
import { useWorkspace } from '../state/store';
import { usePlannerServices } from './context';

const NOTICE_MS = 8000;

export function QuotaNotice() {
  const { ws } = usePlannerServices();
  const shown = useWorkspace((s) => s.quotaNotice);

  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | null = null;
    // Each new failure shows the notice for another eight seconds.
    const onQuota = () => {
      ws.setQuotaNotice(true);
      if (timer) clearTimeout(timer);
      timer = setTimeout(() => ws.setQuotaNotice(false), NOTICE_MS);
    };
    window.addEventListener(QUOTA_EXCEEDED_EVENT, onQuota);
    return () => {
      window.removeEventListener(QUOTA_EXCEEDED_EVENT, onQuota);
      if (timer) clearTimeout(timer);
    };
  }, [ws]);

  if (!shown) return null;
  return (
    <div className="planner-quota" role="alert">
      <span>
        Storage is full. Use File → Close Project to free space, or delete unused projects.
      </span>
      <button
        type="button"
        aria-label="Dismiss"
        className="planner-quota-close"
        onClick={() => ws.setQuotaNotice(false)}
      >
        ✕
      </button>
    </div>
  );
}
