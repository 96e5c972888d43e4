// Persistence follows the store: it writes what changed to working storage and tells the host
// what the page needs. It never decides what the data is.
import { invoke } from '../../../platform/host';
import { minWindowWidth } from '../logic/sidePanels';
import { mergeShownBoard } from '../logic/boards';
import type { WorkspaceStore } from '../state/store';
import type { WorkspaceState } from '../state/workspaceState';
import {
  CHAPTER_VIEW_KEY,
  RECENTS_KEY,
  STORED_RECORD_NAMES,
  storeJson,
  storeText,
  writeBoardFiles,
  writeProjectRecord,
  writeRegistry,
} from './workingStorage';

const MEDIA_FIELDS = ['slotPhotos', 'stackPhotos', 'stackNotes'] as const;

function persist(next: WorkspaceState, previous: WorkspaceState): void {
  const { board } = next;
  if (next.open && board && !next.loading) {
    if (next.lastChange === 'edit' || next.lastChange === 'boards' || next.lastChange === 'load') {
      writeRegistry(mergeShownBoard(next.boards, board), board.id);
    }
    if (next.lastChange === 'edit' && previous.board?.id === board.id) {
      const changed = MEDIA_FIELDS.filter((field) => board[field] !== previous.board?.[field]);
      if (changed.length > 0) writeBoardFiles(board, changed);
    }
    if (next.lastChange === 'records' && next.namespace) {
      for (const name of STORED_RECORD_NAMES) {
        if (next.records[name] !== previous.records[name]) {
          writeProjectRecord(next.namespace, name, next.records[name]);
        }
      }
    }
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

/** Start writing the store's changes; returns the function that stops it. */
export function startPersistence(store: WorkspaceStore): () => void {
  return store.subscribe(persist);
}
