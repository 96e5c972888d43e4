// Persistence follows the store: it writes what changed to working storage and tells the host
// what the page needs. It never decides what the data is.
import { hostSendTime, invoke } from '../../../platform/host';
import { HOST_SESSION_ENDING_EVENT } from '../../../platform/hostCommands';
import { dataFileTextTime, dataFilesSettled } from './dataFiles';
import { whenIdle } from '../../../platform/idle';
import { minWindowWidth } from '../logic/sidePanels';
import { mergeShownBoard } from '../logic/boards';
import { RECORD_NAMES, isDemoBoard } from '../../model';
import type { PlannerBoard } from '../../model';
import type { WorkspaceStore } from '../state/store';
import type { WorkspaceState } from '../state/workspaceState';
import {
  CHAPTER_VIEW_KEY,
  RECENTS_KEY,
  storeJson,
  storeText,
  writeBoardFiles,
  writeProjectRecord,
  writeSession,
  registryWriteSteps,
  writeRegistry,
} from './workingStorage';
import { forgetProse, onlyProseChanged, writeProseChange } from './proseStore';

const MEDIA_FIELDS = ['slotPhotos', 'stackPhotos', 'stackNotes'] as const;
const PHOTO_FIELDS = ['slotPhotos', 'stackPhotos'] as const;

/** The registry's boards and shown board as the store holds them; null when nothing is open. */
function registryOf(state: WorkspaceState): [PlannerBoard[], string] | null {
  if (!state.open || !state.board || state.loading) return null;
  return [mergeShownBoard(state.boards, state.board), state.board.id];
}

function writeCurrentRegistry(state: WorkspaceState): void {
  const registry = registryOf(state);
  if (registry) writeRegistry(...registry);
}

/** How long after a load its registry write waits before it looks for idle time. */
const LOAD_WRITE_DELAY_MS = 1000;
/** How long each step of that write waits for idle time at most. */
const IDLE_WAIT_MS = 2000;

/** A write in steps, and the boards it stores. */
interface Steps {
  registry: [PlannerBoard[], string];
  remaining: Array<() => void>;
}

/** Registries of the same board objects and active board: either one writes the same text. */
function sameRegistry(a: [PlannerBoard[], string], b: [PlannerBoard[], string]): boolean {
  return (
    a[1] === b[1] && a[0].length === b[0].length && a[0].every((board, i) => board === b[0][i])
  );
}

/**
 * The registry of a project just put on the page is written a moment later, in idle time and
 * one step per task: for a long project the registry is megabytes of JSON, and writing it at
 * once would keep the board from answering just as it appears. A change in the meantime writes
 * the registry at once and ends this write; leaving the page or closing the window finishes it
 * at once.
 */
class LoadedRegistryWrite {
  private stop: (() => void) | null = null;

  constructor(private readonly store: WorkspaceStore) {}

  get waiting(): boolean {
    return this.stop !== null;
  }

  schedule(): void {
    if (this.waiting) return;
    const timer = setTimeout(() => this.nextStep(null), LOAD_WRITE_DELAY_MS);
    this.stop = () => clearTimeout(timer);
  }

  private nextStep(steps: Steps | null): void {
    this.stop = whenIdle(() => {
      const current = registryOf(this.store.getState());
      // Steps taken before another project was put on the page would store boards that are
      // no longer the project's: the write starts again from what the page holds now.
      const next =
        steps && current && sameRegistry(steps.registry, current)
          ? steps
          : current && { registry: current, remaining: registryWriteSteps(...current) };
      const step = next?.remaining.shift();
      if (!next || !step) {
        this.stop = null;
        return;
      }
      step();
      if (next.remaining.length > 0) this.nextStep(next);
      else this.stop = null;
    }, IDLE_WAIT_MS);
  }

  cancel(): void {
    this.stop?.();
    this.stop = null;
  }

  /** Write now if a write is waiting or under way. */
  flush(): void {
    if (!this.waiting) return;
    this.cancel();
    writeCurrentRegistry(this.store.getState());
  }
}

function sessionChanged(next: WorkspaceState, previous: WorkspaceState): boolean {
  return (
    next.open !== previous.open ||
    next.namespace !== previous.namespace ||
    next.binding !== previous.binding ||
    next.demo !== previous.demo ||
    next.unsaved !== previous.unsaved ||
    next.collaborator !== previous.collaborator
  );
}

function writeSessionOf(next: WorkspaceState): void {
  writeSession(
    next.open && next.namespace
      ? {
          namespace: next.namespace,
          binding: next.binding,
          demo: next.demo,
          unsaved: next.unsaved,
          collaborator: next.collaborator,
        }
      : null,
  );
}

function persist(
  next: WorkspaceState,
  previous: WorkspaceState,
  loaded: LoadedRegistryWrite,
): void {
  const { board } = next;
  // An edit that makes the project unsaved: the flag reaches the disk before the edit does, so
  // after a hard stop at any moment a kept edit is never taken for saved work.
  const flagFirst = next.unsaved && !previous.unsaved && next.namespace === previous.namespace;
  if (flagFirst) writeSessionOf(next);
  if (next.open && board && !next.loading) {
    if (next.lastChange === 'load') {
      forgetProse(next.boards.map((b) => b.id));
      loaded.schedule();
    } else if (next.lastChange === 'edit' || next.lastChange === 'boards') {
      loaded.cancel();
      // Prose typed into the shown board is kept by its journal alone; anything else about the
      // boards rewrites the registry (lean: references in place of prose).
      const proseOnly =
        next.lastChange === 'edit' &&
        !loaded.waiting &&
        previous.board !== null &&
        next.boards === previous.boards &&
        onlyProseChanged(previous.board, board) &&
        writeProseChange(board);
      if (!proseOnly) writeCurrentRegistry(next);
    }
    if (next.lastChange === 'edit' && previous.board?.id === board.id && isDemoBoard(board)) {
      // Demo boards keep their texts out of the registry: their media and prose have files.
      const changed = MEDIA_FIELDS.filter((field) => board[field] !== previous.board?.[field]);
      if (changed.length > 0) writeBoardFiles(board, changed);
    } else if (next.lastChange === 'edit' && previous.board?.id === board.id) {
      const changed = PHOTO_FIELDS.filter((field) => board[field] !== previous.board?.[field]);
      if (changed.length > 0) writeBoardFiles(board, changed);
    }
    if (next.lastChange === 'records' && next.namespace) {
      for (const name of RECORD_NAMES) {
        if (next.records[name] !== previous.records[name]) {
          writeProjectRecord(next.namespace, name, next.records[name]);
        }
      }
    }
  }
  if (!flagFirst && sessionChanged(next, previous)) writeSessionOf(next);
  // A project just saved to a file is restored with that file after a hard stop, even within
  // the moment after it was put on the page: the registry write waiting since then is made now.
  // (A project opened from a file is in that file already: its write keeps to idle time.)
  if (next.binding !== previous.binding && next.binding && next.lastChange !== 'load') {
    loaded.flush();
  }
  if (next.chapterView !== previous.chapterView) {
    storeText(CHAPTER_VIEW_KEY, next.chapterView ? '1' : '0');
  }
  if (next.recents !== previous.recents) storeJson(RECENTS_KEY, next.recents);
  if (next.panels.length !== previous.panels.length) {
    invoke('enforce_min_width', { width: minWindowWidth(next.panels.length) }).catch(
      () => undefined,
    );
  }
}

const running = new Set<LoadedRegistryWrite>();

let persistingMs = 0;

/**
 * Main-thread time persistence has taken so far: following the store, making the texts of the
 * data files and handing them to the host (of a long write made in pieces between tasks, only the
 * handing over is counted). The benchmarks read it around an edit.
 */
export function persistenceTime(): number {
  return persistingMs + dataFileTextTime() + hostSendTime();
}

const sessionEndHooks = new Set<() => void>();

/** Work to do when the session ends (before the durable writes are awaited); returns the remover. */
export function onSessionEnd(hook: () => void): () => void {
  sessionEndHooks.add(hook);
  return () => sessionEndHooks.delete(hook);
}

/**
 * Answer the host when the session ends (a signal, the desktop logging out): the application
 * quits without asking, so what is pending is written now — typed text committed, a registry
 * write waiting for idle time made — and the host is told once every write has reached it.
 * Installed once for the whole page.
 */
export function answerSessionEnd(): () => void {
  const listener = () => {
    for (const hook of [...sessionEndHooks]) {
      try {
        hook();
      } catch (error) {
        console.error('Session end error:', error);
      }
    }
    writeWaitingRegistry();
    void dataFilesSettled()
      .then(() => invoke('session_end_ready', {}))
      .catch(() => undefined);
  };
  window.addEventListener(HOST_SESSION_ENDING_EVENT, listener);
  return () => window.removeEventListener(HOST_SESSION_ENDING_EVENT, listener);
}

/** Makes a registry write that waits for idle time now: the window is about to go. */
export function writeWaitingRegistry(): void {
  for (const loaded of running) loaded.flush();
}

/** Start writing the store's changes; returns the function that stops it. */
export function startPersistence(store: WorkspaceStore): () => void {
  const loaded = new LoadedRegistryWrite(store);
  running.add(loaded);
  const stop = store.subscribe((next, previous) => {
    const began = performance.now();
    persist(next, previous, loaded);
    persistingMs += performance.now() - began;
  });
  return () => {
    // Leaving the page right after a load still leaves the project stored for the next visit.
    loaded.flush();
    running.delete(loaded);
    stop();
  };
}
