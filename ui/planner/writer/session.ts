// The one beat writer of the page: which beat it is open on, opened and closed from anywhere
// (a card's book icon, the next-beat buttons, the workspace before it replaces the project).
import { useSyncExternalStore } from 'react';
import type { BeatWriterRequest } from './plannerLink';

interface Session {
  request: BeatWriterRequest | null;
  /** Set by the open writer: commits its prose. */
  commit: (() => void) | null;
}

const session: Session = { request: null, commit: null };
const listeners = new Set<() => void>();

function changed(): void {
  for (const listener of [...listeners]) listener();
}

/**
 * Shows the writer on the request's beat. The same beat again changes nothing; another beat
 * first commits the one open.
 */
export function openBeatWriter(request: BeatWriterRequest): void {
  const open = session.request;
  if (
    open &&
    open.boardId === request.boardId &&
    open.slotIdx === request.slotIdx &&
    open.stackIdx === request.stackIdx
  ) {
    return;
  }
  if (open) session.commit?.();
  session.request = request;
  changed();
}

/** Commits the open beat's prose and closes the writer. */
export function closeBeatWriter(): void {
  if (!session.request) return;
  session.commit?.();
  session.request = null;
  changed();
}

/** Closes without committing: the beat's board or project is no longer the one shown. */
export function dropBeatWriter(): void {
  if (!session.request) return;
  session.request = null;
  changed();
}

/** The open writer registers how to commit its prose; returns the function that unregisters. */
export function setBeatWriterCommit(commit: () => void): () => void {
  session.commit = commit;
  return () => {
    if (session.commit === commit) session.commit = null;
  };
}

export function beatWriterRequest(): BeatWriterRequest | null {
  return session.request;
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function useBeatWriterRequest(): BeatWriterRequest | null {
  return useSyncExternalStore(subscribe, beatWriterRequest, beatWriterRequest);
}
