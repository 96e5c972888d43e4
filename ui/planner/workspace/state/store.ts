// A small external store: one state object, replaced (never mutated) by named actions, read by
// components through a selector hook.
import { createContext, useContext, useSyncExternalStore } from 'react';
import type { ChangeKind, WorkspaceState } from './workspaceState';

export type Listener = (next: WorkspaceState, previous: WorkspaceState) => void;

export class WorkspaceStore {
  private state: WorkspaceState;
  private readonly listeners = new Set<Listener>();

  constructor(initial: WorkspaceState) {
    this.state = initial;
  }

  getState = (): WorkspaceState => this.state;

  /** Replace the state; `change` tells persistence what kind of change this was. */
  update(change: ChangeKind, patch: Partial<WorkspaceState>): void {
    const previous = this.state;
    this.state = { ...previous, ...patch, lastChange: change };
    for (const listener of [...this.listeners]) listener(this.state, previous);
  }

  subscribe = (listener: Listener): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };
}

export const WorkspaceStoreContext = createContext<WorkspaceStore | null>(null);

export function useWorkspaceStore(): WorkspaceStore {
  const store = useContext(WorkspaceStoreContext);
  if (!store) throw new Error('useWorkspace is used outside the planner page');
  return store;
}

/** The selected part of the page state; re-renders when it changes (by identity). */
export function useWorkspace<T>(select: (state: WorkspaceState) => T): T {
  const store = useWorkspaceStore();
  return useSyncExternalStore(store.subscribe, () => select(store.getState()));
}
