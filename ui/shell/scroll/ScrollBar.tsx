// The window's scroll bar, drawn by the page because the native one is hidden: a thin track
// under the drag strip that shows while the page scrolls.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { PointerEvent as ReactPointerEvent } from 'react';
import {
  TOP_OFFSET,
  scrollDeltaForThumbDrag,
  scrollTopForTrackClick,
  thumbGeometry,
} from './scrollGeometry';
import type { ScrollMetrics, ThumbGeometry } from './scrollGeometry';
import './scroll.css';

export const HIDE_AFTER_MS = 1200;

function metrics(): ScrollMetrics {
  const root = document.documentElement;
  return {
    windowHeight: window.innerHeight,
    documentHeight: root.scrollHeight,
    scrollTop: window.scrollY,
  };
}

export function ScrollBar() {
  const [geometry, setGeometry] = useState<ThumbGeometry | null>(null);
  const [visible, setVisible] = useState(false);
  const hideTimer = useRef<number | undefined>(undefined);
  const drag = useRef<{ pointerY: number; scrollTop: number; pointerId: number } | null>(null);

  const measure = useCallback(() => setGeometry(thumbGeometry(metrics())), []);

  const reveal = useCallback(() => {
    setVisible(true);
    window.clearTimeout(hideTimer.current);
    hideTimer.current = window.setTimeout(() => {
      if (!drag.current) setVisible(false);
    }, HIDE_AFTER_MS);
  }, []);

  useEffect(() => {
    const onScroll = () => {
      measure();
      reveal();
    };
    measure();
    window.addEventListener('scroll', onScroll, { passive: true });
    window.addEventListener('resize', measure);
    // Pages grow and shrink without scrolling (content loading, panels opening).
    const observer = new ResizeObserver(measure);
    observer.observe(document.body);
    return () => {
      window.removeEventListener('scroll', onScroll);
      window.removeEventListener('resize', measure);
      observer.disconnect();
      window.clearTimeout(hideTimer.current);
    };
  }, [measure, reveal]);

  if (!geometry) return null;

  const onTrackPointerDown = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (event.button !== 0 || event.target !== event.currentTarget) return;
    const offset = event.clientY - TOP_OFFSET;
    window.scrollTo({ top: scrollTopForTrackClick(offset, metrics()), behavior: 'smooth' });
  };

  const onThumbPointerDown = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (event.button !== 0) return;
    event.preventDefault();
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = {
      pointerY: event.clientY,
      scrollTop: window.scrollY,
      pointerId: event.pointerId,
    };
  };

  const onThumbPointerMove = (event: ReactPointerEvent<HTMLDivElement>) => {
    const start = drag.current;
    if (!start || start.pointerId !== event.pointerId) return;
    const delta = scrollDeltaForThumbDrag(event.clientY - start.pointerY, {
      ...metrics(),
      scrollTop: start.scrollTop,
    });
    window.scrollTo({ top: start.scrollTop + delta });
  };

  const endDrag = () => {
    drag.current = null;
    reveal();
  };

  return (
    <div
      className={`scroll-track${visible ? ' scroll-track-visible' : ''}`}
      style={{ height: geometry.trackLength }}
      onPointerDown={onTrackPointerDown}
      aria-hidden="true"
    >
      <div
        className="scroll-thumb"
        style={{ height: geometry.thumbLength, transform: `translateY(${geometry.thumbOffset}px)` }}
        onPointerDown={onThumbPointerDown}
        onPointerMove={onThumbPointerMove}
        onPointerUp={endDrag}
        onPointerCancel={endDrag}
      />
    </div>
  );
}
