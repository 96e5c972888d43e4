// The beat writer in the real application: opened from a card's book icon, typed into with
// keys, its prose kept through the workspace (closing, Save, a hard kill, a relaunch, a board
// undo), and hostile prose shown and stored without ever running.
import { afterEach, describe, expect, it } from 'vitest';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { makeDirs } from '../harness/app';
import type { RunningApp } from '../harness/app';
import { leaveAndReturn, openPlanner, projectOpen, relaunch, start } from '../harness/planner';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill().catch(() => undefined);
  app = undefined;
});

function menuEvent(target: RunningApp, name: string): Promise<void> {
  return target.page.evaluate((n) => {
    window.dispatchEvent(new CustomEvent(n));
  }, name);
}

const surface = (target: RunningApp) => target.page.locator('.bw-surface');
const writer = (target: RunningApp) => target.page.locator('.bw-window');

/** A new project with one blank scene card in its first track. */
async function projectWithScene(target: RunningApp): Promise<void> {
  await openPlanner(target);
  await menuEvent(target, 'host-file-new');
  await target.page.locator('section.sm-lane[aria-label="Track 1"]').waitFor();
  await target.page.locator('.sm-starter-card', { hasText: 'Blank Scene Card' }).click();
  await target.page.locator('.sm-card:not(.sm-beat)').first().waitFor();
}

async function openWriter(target: RunningApp, card = 0): Promise<void> {
  const face = target.page.locator('.sm-card:not(.sm-beat)').nth(card);
  await face.hover();
  await face.getByRole('button', { name: 'Expand notes' }).click();
  await surface(target).waitFor();
  await expect.poll(() => surface(target).evaluate((e) => document.activeElement === e)).toBe(true);
}

/** The slot of the `n`th scene card on the board. */
async function sceneSlot(target: RunningApp, n = 0): Promise<number> {
  return Number(
    await target.page.locator('.sm-card:not(.sm-beat)').nth(n).getAttribute('data-slot'),
  );
}

/** The scene prose the workspace holds for the first scene card of the shown board. */
async function storedNote(target: RunningApp): Promise<unknown> {
  const slot = await sceneSlot(target);
  return target.page.evaluate((i) => window.__quilloryPlanner?.state.board?.notes?.[i], slot);
}

async function saveAs(target: RunningApp, name: string): Promise<string> {
  const file = join(target.dirs.root, name);
  target.scriptDialogs([{ path: file }]);
  await menuEvent(target, 'host-file-save-as');
  await expect.poll(() => target.page.title()).toBe(`${name} — Quillory`);
  return file;
}

/** The saved scene prose of every slot that has some. */
function savedNotes(file: string): unknown[] {
  const doc = JSON.parse(readFileSync(file, 'utf8')) as { planners: Array<{ notes?: unknown[] }> };
  return (doc.planners[0].notes ?? []).filter((note) => note !== null);
}

describe('beat writer', () => {
  it('types with the typing rules, formats by key, and keeps the prose through close, save and relaunch', async () => {
    const dirs = makeDirs();
    app = await start({ dirs });
    await projectWithScene(app);
    await openWriter(app);

    await app.page.keyboard.type('She said "Wait" -- then left.');
    await app.press('Return');
    await app.page.keyboard.type('Centred line');
    await app.press('ctrl+shift+e');
    await expect
      .poll(() => surface(app!).innerHTML())
      .toBe('<p>She said “Wait” — then left.</p><p style="text-align: center;">Centred line</p>');
    // ⌘Z steps back through the alignment, then the typing.
    await app.press('ctrl+z');
    await expect.poll(() => surface(app!).innerHTML()).toContain('<p>Centred line</p>');

    await app.press('ctrl+shift+e');

    // Eleven versions keep the ten newest; two saved in one minute share their label.
    await app.page.getByRole('button', { name: /^Versions/ }).click();
    const saveNow = app.page.getByRole('button', { name: '+ Save now' });
    for (let n = 0; n < 11; n++) await saveNow.click();
    const entries = app.page.locator('.bw-snaps li');
    await expect.poll(() => entries.count()).toBe(10);
    const labels = await entries.locator('.bw-snap-name').allTextContents();
    expect(labels.every((label) => /^Snapshot \d\d:\d\d$/.test(label))).toBe(true);
    const stored = await app.page.evaluate(
      (slot) => {
        const list = JSON.parse(localStorage.getItem(`qyl:snap:${slot}:-1`) ?? '[]') as Array<{
          ts: number;
        }>;
        return list.map((entry) => entry.ts);
      },
      await sceneSlot(app),
    );
    expect(stored).toHaveLength(10);
    expect(new Set(stored).size).toBe(10);
    // Escape closes the list first, then the writer.
    await app.press('Escape');
    await entries.first().waitFor({ state: 'detached' });
    await app.press('Escape');
    await writer(app).waitFor({ state: 'detached' });
    const html =
      '<p>She said “Wait” — then left.</p><p style="text-align: center;">Centred line</p>';
    expect(await storedNote(app)).toBe(html);

    const file = await saveAs(app, 'Writer.qlry');
    expect(savedNotes(file)[0]).toBe(html);

    await app.kill();
    app = await relaunch({ dirs });
    await app.dismissWhatsNew();
    await openPlanner(app);
    await leaveAndReturn(app);
    await projectOpen(app, 10000);
    await openWriter(app);
    expect(await surface(app).innerHTML()).toBe(html);
  });

  it('keeps what was just typed when the project is saved, the app is killed, or the board is undone', async () => {
    const dirs = makeDirs();
    app = await start({ dirs });
    await projectWithScene(app);
    const file = await saveAs(app, 'Kept.qlry');
    await openWriter(app);

    // Save while the writer is open and the text is still being typed.
    await app.page.keyboard.type('Typed before saving');
    await app.press('ctrl+s');
    await expect
      .poll(() => savedNotes(file)[0], { timeout: 5000 })
      .toBe('<p>Typed before saving</p>');

    // A board undo takes back the card added, not the prose written since.
    await app.press('Escape');
    await writer(app).waitFor({ state: 'detached' });
    const cards = app.page.locator('.sm-card:not(.sm-beat)');
    const before = await cards.count();
    await app.page.locator('.sm-starter-card', { hasText: 'Blank Scene Card' }).click();
    await expect.poll(() => cards.count()).toBe(before + 1);
    await openWriter(app, 0);
    await app.page.keyboard.type(' and after');
    await app.press('Escape');
    await writer(app).waitFor({ state: 'detached' });
    await app.page.locator('.sm-canvas').click({ position: { x: 5, y: 5 } });
    await app.press('ctrl+z');
    await expect.poll(() => cards.count()).toBe(before);
    expect(await storedNote(app)).toBe('<p>Typed before saving and after</p>');

    // Killed two seconds after typing, with the writer still open.
    await openWriter(app, 0);
    await app.page.keyboard.type(' then killed');
    await new Promise((r) => setTimeout(r, 2000));
    await app.kill();
    app = await relaunch({ dirs });
    await openPlanner(app);
    await leaveAndReturn(app);
    await projectOpen(app, 10000);
    expect(await storedNote(app)).toBe('<p>Typed before saving and after then killed</p>');
  });

  it('shows and stores hostile prose, snapshots and pastes only as allow-listed HTML', async () => {
    const dirs = makeDirs();
    app = await start({ dirs });
    const hostile =
      '<p>Safe <img src=x onerror="window.__canary=1"><a href="java&#9;script:window.__canary=2">link</a></p>' +
      '<svg onload="window.__canary=3"></svg><div style="position:fixed;inset:0;z-index:9999">cover</div>' +
      '<p id="root" onclick="window.__canary=4" class="s-slug evil">Heading</p><script>window.__canary=5</script>';
    const file = join(dirs.root, 'Hostile.qlry');
    const board = {
      id: '1f0c7a52-6c1e-4d7a-9f4b-1b2c3d4e5f60',
      name: 'Hostile',
      slotIds: [-1],
      notes: [hostile],
      chapterTitles: ['Track 1'],
    };
    // The hostile version list comes with the document, as a file carries its beats' versions.
    const beatSnapshots = {
      'qyl:snap:0:-1': [{ ts: 1700000000000, label: 'Old', html: hostile }],
    };
    writeFileSync(
      file,
      JSON.stringify({ version: 1, planners: [board], activeId: board.id, beatSnapshots }, null, 2),
    );
    await openPlanner(app);
    app.scriptDialogs([{ path: file }]);
    await menuEvent(app, 'host-file-open');
    await app.page.locator('.sm-card:not(.sm-beat)').first().waitFor();
    await openWriter(app);

    const allowListed = async () => {
      const shown = await surface(app!).innerHTML();
      expect(shown).not.toMatch(/onerror|onclick|onload|script|<img|<svg|position|id=|evil/i);
      return shown;
    };
    expect(await allowListed()).toBe(
      '<p>Safe <a>link</a></p><div>cover</div><p class="s-slug">Heading</p>',
    );

    await app.page.getByRole('button', { name: /^Versions/ }).click();
    await app.page.getByRole('button', { name: 'Restore' }).click();
    await allowListed();

    await surface(app).focus();
    await app.page.evaluate((html) => {
      const data = new DataTransfer();
      data.setData('text/html', html);
      document
        .querySelector('.bw-surface')!
        .dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
    }, hostile);
    await allowListed();

    await app.press('Escape');
    await writer(app).waitFor({ state: 'detached' });
    const stored = String(await storedNote(app));
    expect(stored).not.toMatch(/onerror|onclick|onload|script|<img|<svg|position|id=|evil/i);
    expect(await app.page.evaluate(() => (window as { __canary?: number }).__canary)).toBe(
      undefined,
    );
  });
});
