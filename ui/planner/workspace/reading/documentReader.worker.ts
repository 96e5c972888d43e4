// Reads a project document off the page's thread: the file's text (fetched from the host's own
// scheme, or handed over), parsed and checked. The page's thread only receives the result.
import { readDocument } from '../../model';
import type { ReaderReply, ReaderRequest } from './readerMessages';

const post = (reply: ReaderReply): void => postMessage(reply);

function fetchText(url: string): Promise<string | null> {
  return new Promise((resolve) => {
    // The host's engine lets its own scheme be fetched by XMLHttpRequest only.
    const request = new XMLHttpRequest();
    request.open('GET', url);
    request.overrideMimeType('application/json; charset=utf-8');
    request.onprogress = (event) => {
      if (event.lengthComputable && event.total > 0) {
        post({ kind: 'progress', fraction: event.loaded / event.total });
      }
    };
    request.onloadend = () => resolve(request.status === 200 ? request.responseText : null);
    request.send();
  });
}

addEventListener('message', (event: MessageEvent<ReaderRequest>) => {
  void (async () => {
    const request = event.data;
    const text = 'text' in request ? request.text : await fetchText(request.url);
    if (text === null) {
      post({ kind: 'unreadable' });
      return;
    }
    post({ kind: 'progress', fraction: 1 });
    try {
      post({ kind: 'done', result: readDocument(text) });
    } catch (error) {
      post({ kind: 'failed', message: error instanceof Error ? error.message : String(error) });
    }
  })();
});
