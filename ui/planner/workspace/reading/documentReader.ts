// Reading a project document without holding the page: a long document is fetched, parsed and
// checked by a worker, and the page's thread only takes the finished project. A short text is
// read in place, where starting a worker would cost more than it saves.
import { readDocument } from '../../model';
import type { ReadDocumentResult } from '../../model';
import type { ReaderReply, ReaderRequest } from './readerMessages';

/**
 * Texts shorter than this (UTF-16 units) are read on the page's thread: a launch with a project
 * of a few megabytes is not slowed by starting a worker beside the interface's own start.
 */
export const READ_IN_PLACE_LENGTH = 4 * 1024 * 1024;

/** Where the host serves a file the page may read. */
export const FILE_ROUTE = '/~file';

/** How far reading has come, 0 to 1, when it can be told. */
export type ReadProgress = (fraction: number) => void;

/** The file could not be fetched: the caller asks the host why, through the bridge. */
export class UnreadableFile extends Error {}

function startWorker(): Worker | null {
  if (typeof Worker === 'undefined') return null;
  try {
    return new Worker(new URL('./documentReader.worker.ts', import.meta.url), { type: 'module' });
  } catch {
    return null;
  }
}

function inWorker(
  worker: Worker,
  request: ReaderRequest,
  progress?: ReadProgress,
): Promise<ReadDocumentResult> {
  return new Promise<ReadDocumentResult>((resolve, reject) => {
    worker.onmessage = (event: MessageEvent<ReaderReply>) => {
      const reply = event.data;
      if (reply.kind === 'progress') progress?.(reply.fraction);
      else if (reply.kind === 'done') resolve(reply.result);
      else if (reply.kind === 'unreadable') reject(new UnreadableFile());
      else reject(new Error(reply.message));
    };
    worker.onerror = (event) => {
      event.preventDefault();
      reject(new Error(event.message || 'The document reader stopped.'));
    };
    worker.postMessage(request);
  }).finally(() => worker.terminate());
}

/** Read a document's text: in place when short, else by a worker. */
export function readDocumentText(
  text: string,
  progress?: ReadProgress,
): Promise<ReadDocumentResult> {
  const worker = text.length < READ_IN_PLACE_LENGTH ? null : startWorker();
  if (!worker) return Promise.resolve(readDocument(text));
  return inWorker(worker, { text }, progress);
}

/**
 * Read the document at `path` (a file the page may read): fetched and read by a worker. Rejects
 * with `UnreadableFile` when the host does not serve it; `fallback` reads it another way where
 * no worker can run.
 */
export async function readDocumentFile(
  path: string,
  fallback: (path: string) => Promise<string>,
  progress?: ReadProgress,
): Promise<ReadDocumentResult> {
  const worker = startWorker();
  if (!worker) return readDocument(await fallback(path));
  // Percent-encoded throughout: the host does not read "+" as a space.
  const url = `${FILE_ROUTE}?path=${encodeURIComponent(path)}`;
  return inWorker(worker, { url }, progress);
}
