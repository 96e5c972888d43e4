// The notices a page shows over itself: what's new in this version, and the update banner and
// blocking dialog driven by the real content service's announced version.
import { afterAll, afterEach, describe, expect, it } from 'vitest';
import { launchApp } from '../harness/app';
import type { RunningApp } from '../harness/app';
import { contentServiceMissing, startContentService } from '../harness/contentService';
import type { ContentService } from '../harness/contentService';

const DOWNLOAD = 'https://downloads.quillory.test/latest';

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
    console.warn(`Skipped the update notice tests: ${contentServiceMissing}`);
});

/** The application pointed at a content service announcing `version`, past its splash. */
async function launchAgainst(version: string): Promise<RunningApp> {
  service = await startContentService({ announceVersion: version, downloadUrl: DOWNLOAD });
  const launched = await launchApp({ env: { QUILLORY_CONTENT_URL: service.url } });
  await launched.dismissWhatsNew();
  return launched;
}

describe("what's new", () => {
  it('shows once per version: "Got it" keeps it away on the next load', async () => {
    app = await launchApp();
    const notice = app.page.getByRole('dialog', { name: "What's new in 1.5.19" });
    await notice.waitFor();
    const entries = await notice.locator('li').allTextContents();
    expect(entries.map((e) => e.split('.')[0])).toEqual([
      'Micro Revision',
      'Senses',
      'Pressure tracker',
    ]);
    await app.page.locator('#splash').waitFor({ state: 'detached' });

    await notice.getByRole('button', { name: 'Got it' }).click();
    await notice.waitFor({ state: 'detached' });
    expect(await app.page.evaluate(() => localStorage.getItem('qyl-whats-new-seen'))).toBe(
      '1.5.19',
    );

    await app.page.reload();
    await app.page.locator('#splash').waitFor({ state: 'detached' });
    expect(await app.page.getByRole('dialog').count()).toBe(0);
  });

  it('closes on a click on the backdrop and returns when the stored version is older', async () => {
    app = await launchApp();
    await app.page.evaluate(() => localStorage.setItem('qyl-whats-new-seen', '1.5.18'));
    await app.page.reload();
    await app.page.locator('#splash').waitFor({ state: 'detached' });
    const notice = app.page.getByRole('dialog', { name: "What's new in 1.5.19" });
    await notice.waitFor();
    await app.page.mouse.click(20, 400);
    await notice.waitFor({ state: 'detached' });
    expect(await app.page.evaluate(() => localStorage.getItem('qyl-whats-new-seen'))).toBe(
      '1.5.19',
    );
  });
});

describe.skipIf(contentServiceMissing)('update notices against the content service', () => {
  it('announces 1.5.20 with a banner that can be dismissed until the next load', async () => {
    app = await launchAgainst('1.5.20');
    const banner = app.page
      .getByRole('status')
      .filter({ hasText: 'Quillory 1.5.20 is available.' });
    await banner.waitFor();
    expect(await banner.textContent()).toContain("You're on 1.5.19.");
    expect(await app.page.getByRole('alertdialog').count()).toBe(0);

    await banner.getByRole('button', { name: 'Dismiss update notice' }).click();
    await banner.waitFor({ state: 'detached' });
    await app.page.reload();
    await banner.waitFor();

    await banner.getByRole('button', { name: 'Quit & download the latest version →' }).click();
    expect(await app.exited()).toBe(0);
    expect(app.openedByOpener()).toEqual([DOWNLOAD]);
  });

  it('blocks 1.5.21 with a dialog whose only way out is the download', async () => {
    app = await launchAgainst('1.5.21');
    const dialog = app.page.getByRole('alertdialog', { name: 'Update Required' });
    await dialog.waitFor();
    expect(await dialog.textContent()).toContain(
      'Quillory 1.5.21 is now available. Your current version (1.5.19) is no longer supported.',
    );
    expect(await app.page.getByRole('status').count()).toBe(0);

    // Neither Escape nor a press beside the card dismisses it.
    await app.page.keyboard.press('Escape');
    await app.page.mouse.click(20, 400);
    expect(await dialog.isVisible()).toBe(true);

    await dialog.getByRole('button', { name: 'Quit & Download 1.5.21 →' }).click();
    expect(await app.exited()).toBe(0);
    expect(app.openedByOpener()).toEqual([DOWNLOAD]);
  });
});
