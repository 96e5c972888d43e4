// The host's boundary as the page meets it: what a page can reach outside the app:// origin,
// what it can hand the system opener, how text files reach it, and how the application ends
// when the session does.
import { afterEach, describe, expect, it } from 'vitest';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeDirs } from '../harness/app';
import type { RunningApp } from '../harness/app';
import { contentServiceMissing, startContentService } from '../harness/contentService';
import type { ContentService } from '../harness/contentService';

let app: RunningApp | undefined;
let service: ContentService | undefined;
afterEach(async () => {
  await app?.kill();
  app = undefined;
  await service?.stop();
  service = undefined;
});

/** How a request from the page ended: its status and first characters, or 'failed'. */
function requestFromPage(target: RunningApp, url: string): Promise<string> {
  return target.page.evaluate(
    (url) =>
      new Promise<string>((resolve) => {
        const request = new XMLHttpRequest();
        try {
          request.open('GET', url);
        } catch {
          resolve('failed');
          return;
        }
        request.onload = () =>
          resolve(`${request.status} ${request.responseText.slice(0, 40).replace(/\s+/g, ' ')}`);
        request.onerror = () => resolve('failed');
        request.send();
      }),
    url,
  );
}

function fetchFromPage(target: RunningApp, url: string): Promise<string> {
  return target.page.evaluate(
    (url) =>
      fetch(url).then(
        (response) => `${response.status}`,
        () => 'failed',
      ),
    url,
  );
}

describe('what the page can load', () => {
  it('refuses file: addresses, whatever asks for them', async () => {
    app = await launchApp();
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    for (const url of [
      'file:///etc/passwd',
      'file:///root/',
      `file://${join(dataDir, 'WebProfile', 'Cookies')}`,
    ]) {
      expect(await requestFromPage(app, url), url).toBe('failed');
      expect(await fetchFromPage(app, url), url).toBe('failed');
      // A frame: its navigation is refused, so it never loads (or loads nothing readable).
      const framed = await app.page.evaluate(
        (url) =>
          new Promise<string>((resolve) => {
            const frame = document.createElement('iframe');
            const settle = () => {
              let text = 'unreadable';
              try {
                text = frame.contentDocument?.body?.textContent ?? 'empty';
              } catch {
                // a frame of another origin: nothing of it can be read
              }
              frame.remove();
              resolve(text);
            };
            frame.onload = settle;
            setTimeout(settle, 1500);
            frame.src = url;
            document.body.appendChild(frame);
          }),
        url,
      );
      expect(framed, url).not.toMatch(/root:|SQLite/);
    }
  });

  it.skipIf(contentServiceMissing)('still reaches the content service over http', async () => {
    service = await startContentService();
    app = await launchApp({ env: { QUILLORY_CONTENT_URL: service.url } });
    expect(await requestFromPage(app, `${service.url}/api/version`)).toMatch(/^200 \{/);
    expect(await fetchFromPage(app, `${service.url}/api/version`)).toBe('200');
  });

  it('hands web and mail links to the system opener, and no other scheme', async () => {
    // Qt hands a link of a scheme the engine does not know to the desktop's xdg-open if the page
    // lets it go: this one records what it was given.
    const dirs = makeDirs();
    const bin = join(dirs.root, 'bin');
    const xdgLog = join(dirs.root, 'xdg-open.log');
    mkdirSync(bin);
    writeFileSync(join(bin, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$1" >> '${xdgLog}'\n`, {
      mode: 0o755,
    });
    app = await launchApp({ dirs, env: { PATH: `${bin}:${process.env.PATH ?? ''}` } });
    await app.dismissWhatsNew();
    for (const [index, href] of [
      'smb://server/share/novel.qlry',
      'file:///etc/passwd',
      'mailto:help@quillory.app',
    ].entries()) {
      await app.page.evaluate(
        ({ href, index }) => {
          const link = document.createElement('a');
          link.href = href;
          link.textContent = href;
          link.id = `link-${index}`;
          link.style.cssText = `position:fixed;left:40px;top:${120 + index * 30}px;z-index:10`;
          document.body.appendChild(link);
        },
        { href, index },
      );
      await app.page.click(`#link-${index}`, { noWaitAfter: true });
    }
    await expect.poll(() => app!.openedByOpener()).toEqual(['mailto:help@quillory.app']);
    expect(app.page.url()).toBe('app://quillory/');
    expect(existsSync(xdgLog)).toBe(false);
  });
});

describe('open_file_with_default_app', () => {
  it('opens files the page may use, by their path, and nothing else', async () => {
    app = await launchApp();
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    for (const path of [
      'file:///etc/passwd',
      'smb://server/share/x.html',
      'javascript:alert(1)',
      '--help',
      'print-export.html',
      '/etc/passwd',
      `${dataDir}/../../outside.html`,
    ]) {
      expect(await app.invokeError('open_file_with_default_app', { path }), path).toContain(path);
    }
    // A file of the data folder opens even before it exists: the opener reports that itself.
    const page = join(dataDir, 'print-export.html');
    expect(await app.invoke('open_file_with_default_app', { path: page })).toBeNull();
    await expect.poll(() => app!.openedByOpener()).toEqual([page]);
  });

  it('rejects with the system error when no opener can start', async () => {
    app = await launchApp({ env: { QUILLORY_OPENER: '/nonexistent/opener' } });
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    const error = await app.invokeError('open_file_with_default_app', {
      path: join(dataDir, 'print-export.html'),
    });
    expect(error).toMatch(/No such file|not found|failed to start/i);
  });
});

describe('text files', () => {
  const text = '{"version":1,"planners":[{"id":"b1","name":"Små — Tide 🌊"}]}';
  const encodings: Array<[string, Buffer]> = [
    ['UTF-8', Buffer.from(text, 'utf8')],
    ['UTF-8 with a mark', Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(text)])],
    [
      'UTF-16LE with a mark',
      Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, 'utf16le')]),
    ],
    [
      'UTF-16BE with a mark',
      Buffer.concat([Buffer.from([0xfe, 0xff]), Buffer.from(text, 'utf16le').swap16()]),
    ],
  ];

  it('read the same through Open as at launch, in every encoding the page reads', async () => {
    const dirs = makeDirs();
    const given = join(dirs.root, 'Given.qlry');
    writeFileSync(given, encodings[2][1]);
    app = await launchApp({ dirs, files: [given] });
    // At launch: the host's scheme serves it as UTF-8.
    const served = await app.page.evaluate(
      () =>
        new Promise<string>((resolve) => {
          const request = new XMLHttpRequest();
          request.open('GET', '/~launch-file');
          request.overrideMimeType('application/json; charset=utf-8');
          request.onloadend = () => resolve(request.responseText);
          request.send();
        }),
    );
    expect(served).toBe(text);

    // Through the Open panel.
    const paths = encodings.map(([name, bytes]) => {
      const path = join(dirs.root, `${name}.qlry`);
      writeFileSync(path, bytes);
      return path;
    });
    app.scriptDialogs(paths.map((path) => ({ path })));
    for (const path of paths) {
      const opened = await app.page.evaluate(() => window.__quilloryFiles!.hostOpenFile());
      expect(opened, path).toEqual({ name: path.slice(dirs.root.length + 1), path, content: text });
    }
  });

  it('Open rejects naming the chosen file when it cannot be read', async () => {
    app = await launchApp();
    const gone = join(app.dirs.root, 'Gone.qlry');
    app.scriptDialogs([{ path: gone }]);
    const error = await app.page.evaluate(() =>
      window.__quilloryFiles!.hostOpenFile().then(
        () => null,
        (e: Error) => e.message,
      ),
    );
    expect(error).toBe(`Could not read ${gone}: No such file or directory`);
  });
});

describe('the session ending', () => {
  /** The exit status once the process ends, or 'running' when it has not within `ms`. */
  function exitWithin(target: RunningApp, ms: number): Promise<number | null | 'running'> {
    return Promise.race([
      target.exited(),
      new Promise<'running'>((resolve) => setTimeout(() => resolve('running'), ms)),
    ]);
  }

  function signalAndWait(
    target: RunningApp,
    signal: NodeJS.Signals,
    ms: number,
  ): Promise<number | null | 'running'> {
    const exit = exitWithin(target, ms);
    target.process.kill(signal);
    return exit;
  }

  it('ends the application within 2 s of SIGTERM, unsaved planner work or not', async () => {
    app = await launchApp();
    await app.dismissWhatsNew();
    await app.page.evaluate(() =>
      window.dispatchEvent(new CustomEvent('host-navigate', { detail: '/planner' })),
    );
    await app.page.locator('.planner-page').waitFor();
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-new')));
    await expect.poll(() => app!.page.locator('.planner-board-button').count()).toBe(1);
    await app.page.locator('.planner-board-button').click();
    await app.page.getByRole('button', { name: 'Rename board' }).first().click();
    const field = app.page.getByRole('textbox', { name: 'Board name' });
    await field.fill('Unsaved Draft');
    await field.press('Enter');
    await app.page.keyboard.press('Escape');
    await expect.poll(() => app!.page.locator('.planner-file-unsaved').count()).toBe(1);

    expect(await signalAndWait(app, 'SIGTERM', 2000)).toBe(0);
  });

  /**
   * Counts the session-ending events the page receives; with `save`, also writes that file and
   * then answers. (The planner answers as well, once its own writes are in: whichever answer
   * comes first ends the application, after the write, which was sent before either.)
   */
  async function onSessionEnding(target: RunningApp, save: string | null): Promise<void> {
    await target.page.evaluate((save) => {
      const w = window as unknown as { __sessionEndings?: number };
      w.__sessionEndings = 0;
      window.addEventListener('host-session-ending', () => {
        w.__sessionEndings = (w.__sessionEndings ?? 0) + 1;
        if (save === null) return;
        void window
          .__quilloryHost!.invoke('fs_write_text_file', { path: save, contents: '{"safe":1}' })
          .then(() => window.__quilloryHost!.invoke('session_end_ready', {}));
      });
    }, save);
  }

  const sessionEndings = (target: RunningApp) =>
    target.page.evaluate(
      () => (window as unknown as { __sessionEndings?: number }).__sessionEndings ?? 0,
    );

  /**
   * Makes the page one that never answers the session's end: every session_end_ready call, the
   * planner's own included, is dropped on its way to the host.
   */
  async function silenceSessionEndAnswers(target: RunningApp): Promise<void> {
    await target.page.evaluate(() => {
      const transport = (
        window as unknown as { qt: { webChannelTransport: { send(m: string): void } } }
      ).qt.webChannelTransport;
      const send = transport.send.bind(transport);
      transport.send = (message) => {
        if (!String(message).includes('"session_end_ready"')) send(message);
      };
    });
  }

  it.each(['SIGTERM', 'SIGHUP'] as const)(
    'tells the page on %s, lets it save, and quits past its close interception',
    async (signal) => {
      app = await launchApp();
      const dataDir = await app.invoke<string>('path_app_local_data_dir');
      const saved = join(dataDir, 'working-copy.json');
      await app.invoke('window_intercept_close', { enabled: true });
      // Nothing is ending yet: a stray reply is refused and changes nothing.
      expect(await app.invokeError('session_end_ready')).toMatch(/not ending/);
      await onSessionEnding(app, saved);

      // Well before the 1.5 s the host would wait for a page that does not answer.
      expect(await signalAndWait(app, signal, 1000)).toBe(0);
      expect(readFileSync(saved, 'utf8')).toBe('{"safe":1}');
    },
  );

  it('does not wait for a page that never answers, nor at all after a second signal', async () => {
    app = await launchApp();
    await app.invoke('window_intercept_close', { enabled: true });
    await onSessionEnding(app, null);
    await silenceSessionEndAnswers(app);
    const timedOut = exitWithin(app, 2000);
    app.process.kill('SIGTERM');
    await expect.poll(() => sessionEndings(app!)).toBe(1);
    expect(await timedOut).toBe(0);
    await app.kill();

    app = await launchApp();
    await app.invoke('window_intercept_close', { enabled: true });
    await onSessionEnding(app, null);
    await silenceSessionEndAnswers(app);
    app.process.kill('SIGTERM');
    await expect.poll(() => sessionEndings(app!)).toBe(1);
    expect(await signalAndWait(app, 'SIGTERM', 1000)).toBe(0);
  });
});
