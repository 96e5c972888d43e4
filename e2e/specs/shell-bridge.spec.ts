// The host bridge of every page: the drag strip, the host's navigation events, the suppressed
// web context menu, and the visit report sent to the real content service.
import { afterAll, afterEach, describe, expect, it } from 'vitest';
import { launchApp } from '../harness/app';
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
afterAll(() => {
  if (contentServiceMissing)
    console.warn(`Skipped the visit report test: ${contentServiceMissing}`);
});

const MOVE = /window main: system move requested/g;
const moves = (target: RunningApp) => (target.log.match(MOVE) ?? []).length;

describe('host bridge', () => {
  it('starts a window move for a primary press on the drag strip and for nothing else', async () => {
    app = await launchApp({ env: { QUILLORY_LOG_WINDOW_EVENTS: '1' } });
    await app.dismissWhatsNew();
    const mouse = app.page.mouse;
    const pressAt = async (x: number, y: number, button: 'left' | 'right' | 'middle') => {
      await mouse.move(x, y);
      await mouse.down({ button });
      await mouse.up({ button });
    };

    await pressAt(640, 12, 'left');
    await expect.poll(() => moves(app!)).toBe(1);

    await pressAt(640, 12, 'right');
    await pressAt(640, 12, 'middle');
    await pressAt(640, 40, 'left'); // the header, just below the strip
    await pressAt(300, 500, 'left'); // page content
    // A last strip press proves the host has handled every earlier one.
    await pressAt(900, 20, 'left');
    await expect.poll(() => moves(app!)).toBe(2);
  });

  it('turns "host-navigate" into a route change of the same document', async () => {
    app = await launchApp();
    await app.dismissWhatsNew();
    await app.page.evaluate(() => {
      (window as unknown as { __sameDocument: boolean }).__sameDocument = true;
    });
    const navigate = (detail: unknown) =>
      app!.page.evaluate(
        (d) => window.dispatchEvent(new CustomEvent('host-navigate', { detail: d })),
        detail,
      );

    await navigate('/clinic');
    await expect.poll(() => app!.page.url()).toBe('app://quillory/clinic');
    await navigate('');
    await navigate(undefined);
    await navigate('/lifecycle/structure');
    await expect.poll(() => app!.page.url()).toBe('app://quillory/quillory/structure');
    await app.page.goBack();
    // The redirect replaced its own entry: back leads to the page before it.
    await expect.poll(() => app!.page.url()).toBe('app://quillory/clinic');
    expect(
      await app.page.evaluate(
        () => (window as unknown as { __sameDocument?: boolean }).__sameDocument,
      ),
    ).toBe(true);
  });

  it("prevents the web view's own context menu", async () => {
    app = await launchApp();
    const prevented = await app.page.evaluate(() => {
      const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      document.body.dispatchEvent(event);
      return event.defaultPrevented;
    });
    expect(prevented).toBe(true);
  });
});

describe.skipIf(contentServiceMissing)('visit report', () => {
  it('reports each new path once, and nothing under "/api"', async () => {
    service = await startContentService();
    app = await launchApp({ env: { QUILLORY_CONTENT_URL: service.url } });
    // The home page reported itself while the splash showed; listen from here on.
    await app.page.locator('#splash').waitFor({ state: 'detached' });
    const reported: Array<{ page: unknown; status: number }> = [];
    app.page.on('response', (response) => {
      const request = response.request();
      if (request.method() === 'POST' && request.url() === `${service!.url}/api/track-visit`) {
        reported.push({ page: request.postDataJSON()?.page, status: response.status() });
      }
    });
    const navigate = (path: string) =>
      app!.page.evaluate(
        (d) => window.dispatchEvent(new CustomEvent('host-navigate', { detail: d })),
        path,
      );

    // "/api/help" is not reported, and the "/clinic" after it repeats the last one reported.
    for (const path of ['/clinic', '/clinic', '/api/help', '/clinic', '/archive', '/']) {
      await navigate(path);
    }
    await expect.poll(() => reported.map((r) => r.page)).toEqual(['/clinic', '/archive', '/']);
    // The service accepted every report (CORS and body alike).
    expect(reported.map((r) => r.status)).toEqual([200, 200, 200]);
  });
});
