// Launches the real application with fresh directories and connects Playwright to its web view.
import { spawn } from 'node:child_process';
import type { ChildProcess } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import type { Browser, Page } from 'playwright-core';
import { startCdpProxy } from './cdpProxy';
import type { CdpProxy } from './cdpProxy';
import { findWindow, pressKeys } from './keyboard';
import { dragOnScreen, windowGeometry } from './mouse';
import type { Point } from './mouse';
import { freePort, getJson, waitFor } from './ports';

const here = fileURLToPath(new URL('.', import.meta.url));
export const repoRoot = resolve(here, '../..');
export const appBinary = process.env.QUILLORY_BINARY ?? join(repoRoot, 'build/cmake/quillory');
export const APP_ORIGIN = 'app://quillory';

export interface AppDirs {
  root: string;
  config: string;
  data: string;
  runtime: string;
  dialogScript: string;
  openerLog: string;
}

/** Fresh configuration, data and web-profile directories for one test. */
export function makeDirs(): AppDirs {
  const root = mkdtempSync(join(tmpdir(), 'quillory-e2e-'));
  const dirs = {
    root,
    config: join(root, 'config'),
    data: join(root, 'data'),
    runtime: join(root, 'runtime'),
    dialogScript: join(root, 'dialogs.json'),
    openerLog: join(root, 'opened.log'),
  };
  mkdirSync(dirs.runtime, { mode: 0o700 });
  return dirs;
}

export type DialogAnswer = { path: string } | { paths: string[] } | { cancel: true };

export interface LaunchOptions {
  dirs?: AppDirs;
  files?: string[];
  env?: Record<string, string>;
}

interface OutputBuffer {
  text: string;
}

export class RunningApp {
  constructor(
    readonly process: ChildProcess,
    readonly dirs: AppDirs,
    readonly env: NodeJS.ProcessEnv,
    private readonly browser: Browser,
    private readonly proxy: CdpProxy,
    readonly page: Page,
    private readonly output: OutputBuffer,
  ) {}

  /** What the application printed so far. */
  get log(): string {
    return this.output.text;
  }

  /** Calls a host command from the page, as the interface does. */
  invoke<T = unknown>(name: string, args: Record<string, unknown> = {}): Promise<T> {
    return this.page.evaluate(
      ({ name, args }) => window.__quilloryHost!.invoke(name as never, args as never),
      { name, args },
    ) as Promise<T>;
  }

  /** The error text a host command rejects with, or null when it succeeds. */
  async invokeError(name: string, args: Record<string, unknown> = {}): Promise<string | null> {
    return this.page.evaluate(
      async ({ name, args }) => {
        try {
          await window.__quilloryHost!.invoke(name as never, args as never);
          return null;
        } catch (error) {
          return (error as Error).message;
        }
      },
      { name, args },
    );
  }

  scriptDialogs(answers: DialogAnswer[]): void {
    writeFileSync(this.dirs.dialogScript, JSON.stringify(answers));
  }

  dialogRequests(): Array<Record<string, unknown>> {
    const log = `${this.dirs.dialogScript}.log`;
    if (!existsSync(log)) return [];
    return readFileSync(log, 'utf8')
      .split('\n')
      .filter(Boolean)
      .map((line) => JSON.parse(line) as Record<string, unknown>);
  }

  openedByOpener(): string[] {
    if (!existsSync(this.dirs.openerLog)) return [];
    return readFileSync(this.dirs.openerLog, 'utf8').split('\n').filter(Boolean);
  }

  exited(): Promise<number | null> {
    if (this.process.exitCode !== null) return Promise.resolve(this.process.exitCode);
    return new Promise((resolve) => this.process.once('exit', (code) => resolve(code)));
  }

  /**
   * Marks this version's what's-new notice as read, reloads and waits for the splash to go, for
   * tests that click the page (the notice covers it on a fresh profile).
   */
  async dismissWhatsNew(): Promise<void> {
    await this.page.evaluate(() => localStorage.setItem('qyl-whats-new-seen', '1.5.19'));
    await this.page.reload();
    await this.page.waitForFunction(() => window.__desktopInitialised === true);
    await this.page.locator('#splash').waitFor({ state: 'detached' });
  }

  /** Presses keys on the real main window (native accelerators included). */
  async press(keys: string): Promise<void> {
    const windowId = await findWindow(this.process.pid!, '^Quillory', this.env);
    await pressKeys(windowId, keys, this.env);
  }

  /**
   * A real mouse drag from one point of the page to another (page coordinates, CSS pixels): the
   * X pointer moves, so the web engine runs its native drag and drop.
   */
  async drag(from: Point, to: Point): Promise<void> {
    const windowId = await findWindow(this.process.pid!, '^Quillory', this.env);
    const frame = await windowGeometry(windowId, this.env);
    // The page fills the window below the menu bar; its scale is the window's device ratio.
    const page = await this.page.evaluate(() => ({
      width: window.innerWidth,
      height: window.innerHeight,
      ratio: window.devicePixelRatio,
    }));
    const left = frame.x + frame.width - page.width * page.ratio;
    const top = frame.y + frame.height - page.height * page.ratio;
    const screen = (p: Point): Point => ({
      x: Math.round(left + p.x * page.ratio),
      y: Math.round(top + p.y * page.ratio),
    });
    await dragOnScreen(windowId, screen(from), screen(to), this.env);
  }

  /** Records every event of these names the page receives, for `receivedEvents`. */
  async recordEvents(names: string[]): Promise<void> {
    await this.page.evaluate((names) => {
      const w = window as unknown as { __events?: Array<[string, unknown]> };
      w.__events = [];
      for (const name of names) {
        window.addEventListener(name, (e) => w.__events!.push([name, (e as CustomEvent).detail]));
      }
    }, names);
  }

  receivedEvents(): Promise<Array<[string, unknown]>> {
    return this.page.evaluate(
      () => (window as unknown as { __events?: Array<[string, unknown]> }).__events ?? [],
    );
  }

  /** Closes the main window the way a user does, and waits for the process to end. */
  async quit(): Promise<number | null> {
    const exited = this.exited();
    await this.invoke('window_destroy', {}).catch(() => undefined);
    const code = await Promise.race([
      exited,
      new Promise<'timeout'>((r) => setTimeout(() => r('timeout'), 15000)),
    ]);
    await this.disconnect();
    if (code === 'timeout') {
      this.process.kill('SIGKILL');
      throw new Error(`The application did not exit after closing its window:\n${this.log}`);
    }
    return code;
  }

  async kill(signal: NodeJS.Signals = 'SIGKILL'): Promise<void> {
    const exited = this.exited();
    this.process.kill(signal);
    await exited;
    await this.disconnect();
  }

  private async disconnect(): Promise<void> {
    await this.browser.close().catch(() => undefined);
    await this.proxy.close();
  }
}

export function appEnv(dirs: AppDirs, extra: Record<string, string> = {}): NodeJS.ProcessEnv {
  return {
    ...process.env,
    XDG_CONFIG_HOME: dirs.config,
    XDG_DATA_HOME: dirs.data,
    XDG_RUNTIME_DIR: dirs.runtime,
    QUILLORY_OPENER: join(here, 'opener-recorder.sh'),
    QUILLORY_OPENER_LOG: dirs.openerLog,
    ...extra,
  };
}

export async function launchApp(options: LaunchOptions = {}): Promise<RunningApp> {
  const dirs = options.dirs ?? makeDirs();
  const port = await freePort();
  const env = appEnv(dirs, {
    QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
    ...options.env,
  });
  const child = spawn(appBinary, ['--dialog-script', dirs.dialogScript, ...(options.files ?? [])], {
    env,
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const output: OutputBuffer = { text: '' };
  child.stdout.on('data', (d: Buffer) => (output.text += d.toString()));
  child.stderr.on('data', (d: Buffer) => (output.text += d.toString()));

  try {
    const browserUrl = await waitFor('the DevTools endpoint', async () => {
      if (child.exitCode !== null) throw new Error(`the application exited:\n${output.text}`);
      const info = await getJson<{ webSocketDebuggerUrl?: string }>(
        `http://127.0.0.1:${port}/json/version`,
      );
      return info.webSocketDebuggerUrl;
    });
    // Attach only once the main window's page exists: attaching while the web engine is still
    // creating its first page drops the DevTools connection.
    await waitFor('the main window target', async () => {
      const targets = await getJson<Array<{ type: string; url: string }>>(
        `http://127.0.0.1:${port}/json/list`,
      );
      return targets.some((t) => t.type === 'page' && t.url.startsWith(`${APP_ORIGIN}/`))
        ? true
        : undefined;
    });
    const proxy = await startCdpProxy(browserUrl);
    const browser = await chromium.connectOverCDP(proxy.endpoint);
    const page = await waitFor('the main window page', async () => {
      for (const context of browser.contexts()) {
        for (const candidate of context.pages()) {
          if (candidate.url().startsWith(`${APP_ORIGIN}/`)) return candidate;
        }
      }
      return undefined;
    });
    await page.waitForFunction(() => window.__desktopInitialised === true);
    return new RunningApp(child, dirs, env, browser, proxy, page, output);
  } catch (error) {
    child.kill('SIGKILL');
    const exit = child.exitCode ?? child.signalCode;
    throw new Error(
      `${(error as Error).message}\n--- application (exit ${String(exit)}) ---\n${output.text}`,
    );
  }
}

/** Every page the application shows, by URL (a second window is a second page). */
export async function pagesOf(app: RunningApp): Promise<Page[]> {
  return app.page.context().pages();
}
