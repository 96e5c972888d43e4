// The open beat's saved versions: read from its key on opening, written at once on every
// change. A version the store refuses (it is full) stays listed for the session, marked, and
// the writer is told the store is full.
import { useCallback, useState } from 'react';
import { readStorageJson, writeStorage } from '../../platform/storage';
import { BEAT_SNAPSHOT_PREFIX } from '../model';
import { QUOTA_EXCEEDED_EVENT } from '../workspace';
import { committedHtml } from './logic/editorDom';
import type { BeatSnapshot, BoardIdentity } from './logic/snapshots';
import {
  defaultSnapshotLabel,
  readSnapshotList,
  renamedSnapshot,
  shownSnapshots,
  snapshotKey,
  withSnapshot,
  withoutSnapshot,
} from './logic/snapshots';
import type { BeatAddress } from './plannerLink';
import type { Surface } from './useSurface';

export interface Snapshots {
  shown: BeatSnapshot[];
  unsaved: ReadonlySet<number>;
  save(): void;
  rename(entry: BeatSnapshot, label: string): void;
  remove(entry: BeatSnapshot): void;
}

export function useSnapshots(at: BeatAddress, who: BoardIdentity, surface: Surface): Snapshots {
  const key = snapshotKey(BEAT_SNAPSHOT_PREFIX, at.slotIdx, at.stackIdx);
  const [list, setList] = useState(() => readSnapshotList(readStorageJson(key)));
  const [unsaved, setUnsaved] = useState<ReadonlySet<number>>(() => new Set());

  const store = useCallback(
    (next: BeatSnapshot[], added?: number) => {
      setList(next);
      const result = writeStorage(key, JSON.stringify(next));
      if (result === 'quota-exceeded') window.dispatchEvent(new CustomEvent(QUOTA_EXCEEDED_EVENT));
      if (added !== undefined && result !== 'ok') {
        setUnsaved((marked) => new Set([...marked, added]));
      }
    },
    [key],
  );

  const save = () => {
    const root = surface.ref.current;
    if (!root) return;
    // Two versions within one millisecond still get their own identity.
    const newest = list.reduce((max, entry) => Math.max(max, entry.ts), 0);
    const ts = Math.max(Date.now(), newest + 1);
    const snapshot: BeatSnapshot = {
      ts,
      label: defaultSnapshotLabel(ts),
      html: committedHtml(root),
      board: who.boardId,
    };
    store(withSnapshot(list, snapshot, who), ts);
  };

  return {
    shown: shownSnapshots(list, who),
    unsaved,
    save,
    rename: (entry, label) => store(renamedSnapshot(list, entry.ts, label, who)),
    remove: (entry) => store(withoutSnapshot(list, entry.ts, who)),
  };
}
