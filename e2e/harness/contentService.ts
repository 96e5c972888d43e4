// Starts the real content service for an end-to-end test: a free loopback port, a fresh SQLite
// database in a temporary folder, and the announced version the test needs. Account mail lands
// in the service's outbox folder, where a test reads the links a writer would click.
import { execFileSync, spawn } from 'node:child_process';
import type { ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync } from 'node:fs';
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

/** One message the service wrote to its outbox. */
export interface OutboxMail {
  to: string;
  subject: string;
  body: string;
}

export type AccountTokenKind = 'verify-email' | 'reset-password';

export interface TestAccount {
  email: string;
  password: string;
  name?: string;
}

export interface ContentService {
  /** Base URL, e.g. "http://127.0.0.1:41234" (what the application is pointed at). */
  url: string;
  database: string;
  /** The folder the service writes account mail to, one file per message. */
  outbox: string;
  /** Everything the service printed so far. */
  readonly log: string;
  /** Every message in the outbox, oldest first. */
  mail(): OutboxMail[];
  /**
   * The newest link to `path` (e.g. "/verify-email") mailed to `to`, waiting for the message
   * when it has not been written yet.
   */
  mailedLink(to: string, path: string): Promise<string>;
  /** Ages every unused token of this kind past its expiry, as if its lifetime had passed. */
  expireTokens(kind: AccountTokenKind): void;
  /** Registers an account and follows its verification link, as a writer would. */
  createVerifiedAccount(account: TestAccount): Promise<void>;
  /** The HTTP status the service answers a sign-in with. */
  signInStatus(email: string, password: string): Promise<number>;
  stop(): Promise<void>;
}

function readOutbox(folder: string): OutboxMail[] {
  if (!existsSync(folder)) return [];
  // File names start with the time written, so name order is sending order.
  return readdirSync(folder)
    .filter((name) => name.endsWith('.eml'))
    .sort()
    .map((name) => {
      const text = readFileSync(join(folder, name), 'utf8');
      const split = text.indexOf('\r\n\r\n');
      const head = split < 0 ? text : text.slice(0, split);
      const header = (key: string) => new RegExp(`^${key}: (.*)$`, 'mi').exec(head)?.[1] ?? '';
      return {
        to: header('To').trim(),
        subject: header('Subject').trim(),
        body: split < 0 ? '' : text.slice(split + 4),
      };
    });
}

function linkIn(body: string, path: string): string | null {
  const links = body.match(/[a-z][a-z0-9+.-]*:\/\/\S+/gi) ?? [];
  return links.find((link) => new URL(link).pathname === path) ?? null;
}

// Python's standard library carries SQLite, and Python is on every machine this project builds
// on; the database path is an argument, never part of the statement.
const EXPIRE_TOKENS = `
import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=10)
db.execute("UPDATE account_tokens SET expires_at = created_at - 1 WHERE kind = ? AND used_at IS NULL", (sys.argv[2],))
db.commit()
`;

function postJson(base: string, path: string, body: unknown): Promise<Response> {
  return fetch(base + path, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });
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
  const outbox = join(dir, 'outbox');
  args.push('--outbox', outbox);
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

  const service: ContentService = {
    url,
    database,
    outbox,
    get log() {
      return log;
    },
    mail: () => readOutbox(outbox),
    async mailedLink(to, path) {
      const deadline = Date.now() + 10000;
      for (;;) {
        const link = readOutbox(outbox)
          .filter((m) => m.to.toLowerCase() === to.toLowerCase())
          .map((m) => linkIn(m.body, path))
          .filter((l): l is string => l !== null)
          .pop();
        if (link) return link;
        if (Date.now() > deadline) throw new Error(`No ${path} link was mailed to ${to}`);
        await new Promise((r) => setTimeout(r, 100));
      }
    },
    expireTokens(kind) {
      execFileSync('python3', ['-c', EXPIRE_TOKENS, database, kind]);
    },
    async createVerifiedAccount(account) {
      const registered = await postJson(url, '/api/auth/register', account);
      if (registered.status !== 202) {
        throw new Error(`registering ${account.email} answered ${registered.status}`);
      }
      // The mailed link is the service's own page, or the app's when the mail link base says so:
      // either carries the token the API takes.
      const link = await Promise.any(
        ['/verify', '/verify-email'].map((path) => service.mailedLink(account.email, path)),
      );
      const verified = await fetch(`${url}/api/auth/verify-email${new URL(link).search}`);
      if (!verified.ok) throw new Error(`verifying ${account.email} answered ${verified.status}`);
    },
    async signInStatus(email, password) {
      return (await postJson(url, '/api/auth/login', { email, password })).status;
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
  return service;
}
