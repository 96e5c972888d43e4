// What the page and the document reader's worker say to each other.
import type { ReadDocumentResult } from '../../model';

export type ReaderRequest = { text: string } | { url: string };

export type ReaderReply =
  | { kind: 'progress'; fraction: number }
  | { kind: 'unreadable' }
  | { kind: 'failed'; message: string }
  | { kind: 'done'; result: ReadDocumentResult };
