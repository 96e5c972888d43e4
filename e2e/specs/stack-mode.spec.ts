// Stack Mode in the real application, with real mouse drags: filling a new project from the
// starter bar, merging two scenes, moving a stack between tracks and to another board, undoing
// each, and the saved file holding what the screen shows.
import { afterEach, describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Locator } from 'playwright-core';
import { launchApp } from '../harness/app';
import type { RunningApp } from '../harness/app';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill().catch(() => undefined);
  app = undefined;
});

const STARTER_NAMES: Record<number, string> = {
  [-1]: 'Blank Scene Card',
  [-8]: 'Time Craft',
  [-9]: 'Note/List',
  [-10]: 'Photo Card',
};

async function startWithNewProject(): Promise<RunningApp> {
  const launched = await launchApp();
  await launched.page.waitForFunction(() => !document.getElementById('splash'));
  await launched.dismissWhatsNew();
  await launched.page.evaluate(() =>
    window.dispatchEvent(new CustomEvent('host-navigate', { detail: '/planner' })),
  );
  await launched.page.locator('.planner-page').waitFor();
  await launched.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-new')));
  await launched.page.locator('section.sm-lane[aria-label="Track 1"]').waitFor();
  return launched;
}

const lane = (target: RunningApp, title: string) =>
  target.page.locator(`section.sm-lane[aria-label="${title}"]`);

/** The lane's cells left to right: a card's name, or "" for an empty cell. */
async function cellsOf(target: RunningApp, title: string): Promise<string[]> {
  return lane(target, title)
    .locator('.sm-card:not(.sm-beat), .sm-empty')
    .evaluateAll((cells) =>
      cells
        .map((cell) => ({
          x: parseFloat((cell as HTMLElement).style.left),
          name: cell.classList.contains('sm-empty')
            ? ''
            : (cell.querySelector('.sm-card-name')?.textContent ?? '?'),
        }))
        .sort((a, b) => a.x - b.x)
        .map((cell) => cell.name),
    );
}

async function centre(locator: Locator): Promise<{ x: number; y: number }> {
  const box = await locator.boundingBox();
  if (!box) throw new Error('not on screen');
  return { x: box.x + box.width / 2, y: box.y + Math.min(box.height / 2, 60) };
}

async function drag(target: RunningApp, from: Locator, to: Locator): Promise<void> {
  const start = await centre(from);
  const end = await centre(to);
  await target.drag(start, end);
}

const starter = (target: RunningApp, name: string) =>
  target.page.locator('.sm-starter-card', { hasText: name });
const emptyCell = (target: RunningApp, title: string, n = 0) =>
  lane(target, title).locator('.sm-empty').nth(n);
const cardNamed = (target: RunningApp, title: string, name: string) =>
  lane(target, title).locator('.sm-card:not(.sm-beat)', { hasText: name });

async function undo(target: RunningApp): Promise<void> {
  await target.page.locator('.sm-canvas').click({ position: { x: 5, y: 5 } });
  await target.press('ctrl+z');
}

/** The lanes of the saved board, orphan lane first as on screen: each cell's card name or "". */
function lanesOfDocument(path: string): Record<string, string[]> {
  const doc = JSON.parse(readFileSync(path, 'utf8')) as {
    planners: Array<{ slotIds: (number | null)[]; chapterTitles?: (string | null)[] }>;
  };
  const board = doc.planners[0];
  const lanes: Record<string, string[]> = {};
  let current = '';
  board.slotIds.forEach((id, slot) => {
    const title = board.chapterTitles?.[slot];
    if (typeof title === 'string') current = title;
    (lanes[current] ??= []).push(id === null ? '' : (STARTER_NAMES[id] ?? String(id)));
  });
  return lanes;
}

describe('Stack Mode', () => {
  it('fills, merges and moves cards by dragging, undoes each, and saves what it shows', async () => {
    app = await startWithNewProject();
    // Compact cards: every lane fits on screen, so no drag needs the board to scroll.
    await app.page.getByRole('button', { name: 'Full' }).click();
    await app.page.getByRole('button', { name: 'Mini' }).click();
    expect(await cellsOf(app, 'Track 1')).toEqual(['', '', '']);

    // Fill Track 1 from the starter bar.
    await drag(app, starter(app, 'Time Craft'), emptyCell(app, 'Track 1', 0));
    await expect.poll(() => cellsOf(app!, 'Track 1')).toEqual(['Time Craft', '', '']);
    await drag(app, starter(app, 'Note/List'), emptyCell(app, 'Track 1', 0));
    await drag(app, starter(app, 'Photo Card'), emptyCell(app, 'Track 1', 0));
    // The last empty cell filled: the lane gets a new one at its end.
    await expect
      .poll(() => cellsOf(app!, 'Track 1'))
      .toEqual(['Time Craft', 'Note/List', 'Photo Card', '']);

    // Merge: the Note/List scene onto Time Craft becomes its first beat.
    await drag(
      app,
      cardNamed(app, 'Track 1', 'Note/List'),
      cardNamed(app, 'Track 1', 'Time Craft'),
    );
    await expect.poll(() => cellsOf(app!, 'Track 1')).toEqual(['Time Craft', '', 'Photo Card', '']);
    await expect
      .poll(() =>
        cardNamed(app!, 'Track 1', 'Time Craft').locator('.sm-beats-toggle').textContent(),
      )
      .toContain('1 beat');
    await undo(app);
    await expect
      .poll(() => cellsOf(app!, 'Track 1'))
      .toEqual(['Time Craft', 'Note/List', 'Photo Card', '']);
    expect(await cardNamed(app, 'Track 1', 'Time Craft').locator('.sm-beats-toggle').count()).toBe(
      0,
    );

    // A second track; the Photo Card moves into it, and back with an undo, then again.
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-add-track')));
    await lane(app, 'Track 2').waitFor();
    expect(await cellsOf(app, 'Track 2')).toEqual(['', '', '', '']);
    await drag(app, cardNamed(app, 'Track 1', 'Photo Card'), emptyCell(app, 'Track 2', 1));
    await expect.poll(() => cellsOf(app!, 'Track 2')).toEqual(['', 'Photo Card', '', '']);
    expect(await cellsOf(app, 'Track 1')).toEqual(['Time Craft', 'Note/List', '', '']);
    await undo(app);
    await expect.poll(() => cellsOf(app!, 'Track 2')).toEqual(['', '', '', '']);
    expect(await cellsOf(app, 'Track 1')).toEqual(['Time Craft', 'Note/List', 'Photo Card', '']);
    await drag(app, cardNamed(app, 'Track 1', 'Photo Card'), emptyCell(app, 'Track 2', 0));
    await expect.poll(() => cellsOf(app!, 'Track 2')).toEqual(['Photo Card', '', '', '']);

    // A story marker dragged from the starter bar into the gap before Track 1's second card.
    const secondGap = lane(app, 'Track 1').locator('.sm-gap[data-position="1"]');
    await drag(app, starter(app, 'Marker'), secondGap);
    await expect
      .poll(() => lane(app!, 'Track 1').locator('.sm-marker-caption').allTextContents())
      .toEqual(['DAY 1']);

    // What the screen shows is what Save As writes.
    const path = join(app.dirs.root, 'Dragged.qlry');
    app.scriptDialogs([{ path }]);
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-save-as')));
    await expect.poll(() => app!.page.title()).toBe('Dragged.qlry — Quillory');
    const saved = lanesOfDocument(path);
    const markers = (
      JSON.parse(readFileSync(path, 'utf8')) as { planners: Array<{ storyMarkers: unknown[] }> }
    ).planners[0].storyMarkers;
    expect(markers).toMatchObject([{ label: 'Day 1', position: 1 }]);
    for (const title of ['Track 1', 'Track 2', 'Orphan Scenes']) {
      expect(saved[title], title).toEqual(await cellsOf(app, title));
    }
  });

  it('moves a stack to another board, and an undo brings it back', async () => {
    app = await startWithNewProject();
    await drag(app, starter(app, 'Time Craft'), emptyCell(app, 'Track 1', 0));
    await expect.poll(() => cellsOf(app!, 'Track 1')).toEqual(['Time Craft', '', '']);
    const firstBoard = (await app.page.locator('.planner-board-name').textContent())!.trim();

    // A second board, then back to the first.
    await app.page.locator('.planner-board-button').click();
    await app.page.getByRole('button', { name: 'New Board' }).click();
    await app.page.keyboard.press('Enter');
    await app.page.locator('.boards-name', { hasText: firstBoard }).click();
    await expect.poll(() => cellsOf(app!, 'Track 1')).toEqual(['Time Craft', '', '']);
    await app.page.keyboard.press('Escape');

    const card = cardNamed(app, 'Track 1', 'Time Craft');
    await card.hover();
    await card.getByRole('button', { name: 'Move to board' }).click();
    await app.page.getByRole('dialog').getByRole('button', { name: 'Thread 2' }).click();
    await expect
      .poll(() => app!.page.getByRole('dialog').textContent())
      .toContain(
        'will be copied to the Orphan Scenes track on that board, then removed from here.',
      );
    await app.page.getByRole('button', { name: 'Move card' }).click();
    await expect.poll(() => cellsOf(app!, 'Track 1')).toEqual(['', '', '']);

    await undo(app);
    await expect.poll(() => cellsOf(app!, 'Track 1')).toEqual(['Time Craft', '', '']);
    // The other board is put back as it was: no card in its orphan lane.
    await app.page.locator('.planner-board-button').click();
    await app.page.locator('.boards-name', { hasText: 'Thread 2' }).click();
    await app.page.keyboard.press('Escape');
    await expect.poll(() => cellsOf(app!, 'Orphan Scenes')).not.toContain('Time Craft');

    // Moved for good this time: it lands in the other board's orphan lane.
    await app.page.locator('.planner-board-button').click();
    await app.page.locator('.boards-name', { hasText: firstBoard }).click();
    await app.page.keyboard.press('Escape');
    await card.hover();
    await card.getByRole('button', { name: 'Move to board' }).click();
    await app.page.getByRole('dialog').getByRole('button', { name: 'Thread 2' }).click();
    await app.page.getByRole('button', { name: 'Move card' }).click();
    await expect.poll(() => cellsOf(app!, 'Track 1')).toEqual(['', '', '']);
    await app.page.locator('.planner-board-button').click();
    await app.page.locator('.boards-name', { hasText: 'Thread 2' }).click();
    await app.page.keyboard.press('Escape');
    await expect.poll(() => cellsOf(app!, 'Orphan Scenes')).toContain('Time Craft');
  });

  it('finds a scene with the probe search and brings it into view', async () => {
    app = await startWithNewProject();
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('host-demo-glass-key')));
    await lane(app, 'The Last Night').waitFor();
    // ⌘K / Ctrl+K is the native menu's accelerator: a real key press.
    await app.press('ctrl+k');
    const field = app.page.getByPlaceholder(
      'Probe by title, notes, characters, location, goals, motivations, story questions…',
    );
    await field.waitFor();
    await field.fill('brandy tray');
    await expect
      .poll(() =>
        app!.page
          .getByText(/^\d+ scenes?/)
          .first()
          .textContent(),
      )
      .toMatch(/scene/);
    await field.press('Enter');
    const found = app.page.locator('.sm-card.is-highlighted');
    await expect.poll(() => found.textContent()).toContain('Six: The Brandy Tray');
    expect(await field.count()).toBe(0);
  });
});
