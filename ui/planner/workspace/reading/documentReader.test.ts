// @vitest-environment jsdom
// Which reads go to a worker, and what the page makes of the worker's replies.
import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  READ_IN_PLACE_LENGTH,
  UnreadableFile,
  readDocumentFile,
  readDocumentText,
} from './documentReader';
import type { ReaderReply, ReaderRequest } from './readerMessages';

const DOCUMENT = JSON.stringify({
  version: 1,
  planners: [{ id: 'b-1', name: 'Harbour', slotIds: [-1] }],
});

/** A stand-in worker answering each request with the given replies, and the requests it got. */
function fakeWorker(replies: (request: ReaderRequest) => ReaderReply[]) {
  const requests: ReaderRequest[] = [];
  let terminated = 0;
  class FakeWorker {
    onmessage: ((event: MessageEvent<ReaderReply>) => void) | null = null;
    onerror: ((event: ErrorEvent) => void) | null = null;
    postMessage(request: ReaderRequest) {
      requests.push(request);
      for (const reply of replies(request)) {
        queueMicrotask(() => this.onmessage?.({ data: reply } as MessageEvent<ReaderReply>));
      }
    }
    terminate() {
      terminated += 1;
    }
  }
  vi.stubGlobal('Worker', FakeWorker);
  return { requests, terminated: () => terminated };
}

afterEach(() => vi.unstubAllGlobals());

describe('reading a document', () => {
  it('reads a short text in place, a long one in a worker that reports progress', async () => {
    const worker = fakeWorker(() => [
      { kind: 'progress', fraction: 0.5 },
      { kind: 'done', result: { ok: false, reason: 'invalid', message: 'from the worker' } },
    ]);
    const short = await readDocumentText(DOCUMENT);
    expect(short.ok && short.activeBoard.name).toBe('Harbour');
    expect(worker.requests).toEqual([]);

    const long = ' '.repeat(READ_IN_PLACE_LENGTH) + DOCUMENT;
    const progress: number[] = [];
    const read = await readDocumentText(long, (fraction) => progress.push(fraction));
    expect(read).toMatchObject({ ok: false, message: 'from the worker' });
    expect(worker.requests).toEqual([{ text: long }]);
    expect(progress).toEqual([0.5]);
    expect(worker.terminated()).toBe(1);
  });

  it('asks the host scheme for a chosen file, and says when the host does not serve it', async () => {
    const worker = fakeWorker(() => [{ kind: 'unreadable' }]);
    const fallback = vi.fn(async () => DOCUMENT);
    await expect(readDocumentFile('/home/w/Tom & Jerry?.qlry', fallback)).rejects.toBeInstanceOf(
      UnreadableFile,
    );
    expect(worker.requests).toEqual([
      { url: '/~file?path=%2Fhome%2Fw%2FTom%20%26%20Jerry%3F.qlry' },
    ]);
    expect(fallback).not.toHaveBeenCalled();
  });

  it('reads through the fallback where no worker can run', async () => {
    const read = await readDocumentFile('/home/w/Harbour.qlry', async () => DOCUMENT);
    expect(read.ok && read.activeBoard.name).toBe('Harbour');
  });
});
