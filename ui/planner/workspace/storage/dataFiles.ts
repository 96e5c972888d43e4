// Application-data files are written through one queue, in the order the writes were asked for:
// the host replaces each file atomically, and a later file on disk never leaves an earlier one
// behind it. Order is what keeps the stores consistent after a hard stop: the prose a registry
// refers to reaches the disk before the registry does. A write asked for while another write of
// the same file still waits replaces it, at the end of the queue, unless a write queued since
// relies on it (`sealing`): a burst of keystrokes costs a few writes, not one per key.
// Removing a file takes its place in the same queue, so a write asked for before it never
// brings the file back, and one asked for after it does.
import type { TextSource } from '../../../shell';
import { hostReadJson, hostRemoveDataFile, hostWriteJsonText } from '../../../shell';

interface QueuedWrite {
  file: string;
  /** The file's new text; null removes the file. */
  text: (() => TextSource) | null;
  /** Later writes may rely on this one having been made: it is no longer replaced. */
  sealed: boolean;
  done: Promise<void>;
  finish: () => void;
}

const queue: QueuedWrite[] = [];
let running: Promise<void> | null = null;

export interface DataFileWriteOptions {
  /** What is already on the queue must reach the disk before this write (nothing is replaced). */
  sealing?: boolean;
  /**
   * Writes asked for after this one may rely on it reaching the disk first: a later write of the
   * same file is queued after them rather than taking this one's place.
   */
  keepPlace?: boolean;
}

/** Queue a write of `text` (made when the write is sent) to a file of the local data directory. */
export function writeDataFileText(
  file: string,
  text: () => TextSource,
  options: DataFileWriteOptions = {},
): Promise<void> {
  return enqueue(file, text, options);
}

/** Queue the removal of a file of the local data directory (nothing happens if it is absent). */
export function removeDataFile(file: string): Promise<void> {
  return enqueue(file, null);
}

function enqueue(
  file: string,
  text: (() => TextSource) | null,
  options: DataFileWriteOptions = {},
): Promise<void> {
  if (options.sealing) for (const write of queue) write.sealed = true;
  let finish = () => undefined as void;
  const done = new Promise<void>((resolve) => (finish = resolve));
  const replaced = queue.findIndex((write) => write.file === file && !write.sealed);
  if (replaced >= 0) {
    const [earlier] = queue.splice(replaced, 1);
    void done.then(earlier.finish);
  }
  queue.push({ file, text, sealed: options.keepPlace === true, done, finish });
  running ??= drain();
  return done;
}

/** Queue a JSON file write; `text`, when given, is `value` already serialised. */
export function writeDataFile(file: string, value: unknown, text?: string): Promise<void> {
  return writeDataFileText(file, () => text ?? JSON.stringify(value));
}

let makingMs = 0;

/** Main-thread time spent making the texts of queued writes so far. */
export function dataFileTextTime(): number {
  return makingMs;
}

async function drain(): Promise<void> {
  for (let write = queue.shift(); write; write = queue.shift()) {
    const made = write.text;
    if (made === null) {
      try {
        await hostRemoveDataFile(write.file);
      } finally {
        write.finish();
      }
      continue;
    }
    const text = () => {
      const began = performance.now();
      const result = made();
      makingMs += performance.now() - began;
      return result;
    };
    try {
      // Failures are reported by the host file service; the queue goes on.
      await hostWriteJsonText(write.file, text);
    } finally {
      write.finish();
    }
  }
  running = null;
}

/** Resolves when every application-data write asked for so far has reached the host. */
export async function dataFilesSettled(): Promise<void> {
  while (running) await running;
}

/** True while no write is queued or under way. */
export function dataFilesIdle(): boolean {
  return running === null;
}

export const readDataFile = (file: string): Promise<unknown> => hostReadJson(file);
