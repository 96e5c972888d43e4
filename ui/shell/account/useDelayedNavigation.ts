// A page that announces a move ("Redirecting you to sign in…") makes it after a pause; leaving
// the page first cancels it.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';

export function useDelayedNavigation(to: string, delayMs: number, active: boolean): void {
  const navigate = useNavigate();
  useEffect(() => {
    if (!active) return;
    const timer = window.setTimeout(() => navigate(to), delayMs);
    return () => window.clearTimeout(timer);
  }, [active, delayMs, navigate, to]);
}
