// Starts the real content service for an end-to-end test: a free loopback port, a fresh SQLite
// database in a temporary folder, and the announced version the test needs.
import { spawn } from 'node:child_process';
import type { ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { repoRoot } from './app';

/** Where the service binary is looked for, first match wins. */
const CANDIDATES = [
  process.env.QUILLORY_CONTENT_BINARY,
  join(repoRoot, 'build/cmake/service/quillory-content'),
  join(repoRoot, 'build/service-dev/quillory-content'),
].filter((path): path is string => Boolean(path));

export const contentServiceBinary: string | null =
  CANDIDATES.find((path) => existsSync(path)) ?? null;

/** For `it.skipIf`: why specs that need the service cannot run, or null when they can. */
export const contentServiceMissing: string | null = contentServiceBinary
  ? null
  : `quillory-content was not found (looked for ${CANDIDATES.join(', ')}); build it first`;

export interface ContentServiceOptions {
  /** What "/api/version" announces. */
  announceVersion?: string;
  /** The download address "/api/version" announces. */
  downloadUrl?: string;
  extraArgs?: string[];
}

export interface ContentService {
  /** Base URL, e.g. "http://127.0.0.1:41234" (what the application is pointed at). */
  url: string;
  database: string;
  /** Everything the service printed so far. */
  readonly log: string;
  stop(): Promise<void>;
}

const LISTENING = /quillory-content listening on (http:\/\/[^\s]+)/;

export async function startContentService(
  options: ContentServiceOptions = {},
): Promise<ContentService> {
  if (!contentServiceBinary) throw new Error(contentServiceMissing ?? 'no content service');
  const dir = mkdtempSync(join(tmpdir(), 'quillory-content-'));
  const database = join(dir, 'content.db');
  const args = ['--host', '127.0.0.1', '--port', '0', '--db', database];
  args.push('--origins', 'app://quillory');
  args.push('--outbox', join(dir, 'outbox'));
  if (options.announceVersion !== undefined) {
    args.push('--announce-version', options.announceVersion);
  }
  if (options.downloadUrl !== undefined) args.push('--download-url', options.downloadUrl);
  args.push(...(options.extraArgs ?? []));

  const child: ChildProcess = spawn(contentServiceBinary, args, {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let log = '';
  const exited = new Promise<void>((resolve) => child.once('exit', () => resolve()));

  const url = await new Promise<string>((resolve, reject) => {
    let settled = false;
    const timer = setTimeout(
      () => fail(new Error('quillory-content did not start within 30 s')),
      30000,
    );
    function fail(error: Error): void {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      child.kill('SIGKILL');
      reject(new Error(`${error.message}\n--- quillory-content ---\n${log}`));
    }
    const onOutput = (chunk: Buffer) => {
      log += chunk.toString();
      const match = LISTENING.exec(log);
      if (match && !settled) {
        settled = true;
        clearTimeout(timer);
        resolve(match[1].replace(/\/+$/, ''));
      }
    };
    child.stdout?.on('data', onOutput);
    child.stderr?.on('data', onOutput);
    child.once('error', fail);
    child.once('exit', (code, signal) =>
      fail(new Error(`quillory-content exited early (${String(code ?? signal)})`)),
    );
  });

  return {
    url,
    database,
    get log() {
      return log;
    },
    async stop() {
      if (child.exitCode !== null || child.signalCode !== null) return;
      child.kill('SIGTERM');
      const stopped = await Promise.race([
        exited.then(() => true),
        new Promise<false>((r) => setTimeout(() => r(false), 5000)),
      ]);
      if (!stopped) {
        child.kill('SIGKILL');
        await exited;
      }
    },
  };
}
