// The technique library in the real application against the real content service: the Story
// Atlas and a stage page, the card viewer, Discover's seen set, favourites across a restart, the
// Index's paging and psych cards, the menu's routes, cards in the arc, and a service that is gone.
import { afterEach, describe, expect, it } from 'vitest';
import { launchAgainst, navigate } from '../harness/account';
import { launchApp } from '../harness/app';
import type { RunningApp } from '../harness/app';
import { contentServiceMissing, startContentService } from '../harness/contentService';
import type { ContentService } from '../harness/contentService';
import { leaveAndReturn, openPlanner, projectOpen } from '../harness/planner';

let app: RunningApp | undefined;
let service: ContentService | undefined;
afterEach(async () => {
  await app?.kill();
  await service?.stop();
  app = undefined;
  service = undefined;
});

interface Technique {
  id: number;
  name: string;
  categoryName: string;
  difficultyTier: string | null;
  relatedTechniques: { id: number; name: string }[];
  functionalQualities: string[];
}

async function get<T>(path: string): Promise<T> {
  const response = await fetch(service!.url + path);
  return (await response.json()) as T;
}

async function start(): Promise<RunningApp> {
  service = await startContentService();
  app = await launchAgainst(service.url);
  await app.dismissWhatsNew();
  return app;
}

const main = (target: RunningApp) => target.page.locator('main');

describe.skipIf(contentServiceMissing)('technique library', () => {
  it('goes from the Atlas to a stage, narrows it, and walks the viewer', async () => {
    const page = (await start()).page;
    const counts = await get<{ data: { stage: string; count: number }[] }>('/api/quillory');
    const structure = counts.data.find((c) => c.stage === 'Structure')!.count;

    await navigate(app!, '/quillory');
    const tile = page.getByRole('link', { name: /ARCHITECTURE/ });
    await expect.poll(() => tile.textContent()).toContain(`${structure} techniques`);
    await tile.click();
    await page.waitForURL('app://quillory/quillory/structure');
    await expect
      .poll(() => page.getByRole('button', { name: /^Beginner \(/ }).getAttribute('aria-pressed'))
      .toBe('true');

    // A category whose techniques are all Beginner: Advanced hides them and offers Beginner.
    const stage = await get<{ data: { techniques: Technique[] } }>('/api/quillory/structure');
    const byCategory = new Map<string, Technique[]>();
    for (const t of stage.data.techniques) {
      byCategory.set(t.categoryName, [...(byCategory.get(t.categoryName) ?? []), t]);
    }
    const [beginnerOnly, members] = [...byCategory].find(([, list]) =>
      list.every((t) => t.difficultyTier === 'Beginner'),
    )!;
    await page.getByRole('button', { name: beginnerOnly, exact: true }).click();
    await page.waitForURL(/category=/);
    expect(new URL(page.url()).searchParams.get('category')).toBe(beginnerOnly);
    await page.getByRole('button', { name: /^Advanced \(/ }).click();
    await expect
      .poll(() => main(app!).textContent())
      .toContain('No Advanced techniques in this category.');
    const offer = page.getByRole('button', { name: `Try Beginner (${members.length}) →` });
    await offer.click();
    const summary = page.locator('.lib-summary > span').first();
    await expect
      .poll(() => summary.textContent())
      .toBe(
        `${members.length} technique${members.length === 1 ? '' : 's'} in ${beginnerOnly} · Beginner`,
      );
    await page.getByRole('button', { name: /Control what the reader knows/ }).click();
    await expect.poll(() => summary.textContent()).toMatch(/ · Scene Mode$/);

    // The viewer: arrows move through the shown list and stop at its ends; Escape closes.
    await page.getByRole('button', { name: /Control what the reader knows/ }).click();
    const tiles = page.locator('.lib-tile');
    const names = await tiles.locator('.lib-tile-name').allTextContents();
    await tiles.first().click();
    const viewer = page.getByRole('dialog', { name: 'Technique' });
    const title = viewer.locator('.lib-full-name');
    await expect.poll(() => title.textContent()).toBe(names[0]);
    await page.keyboard.press('ArrowLeft');
    await page.waitForTimeout(200);
    expect(await title.textContent()).toBe(names[0]);
    if (names.length > 1) {
      await page.keyboard.press('ArrowRight');
      await expect.poll(() => title.textContent()).toBe(names[1]);
    }
    expect(await page.evaluate(() => document.documentElement.style.overflow)).toBe('hidden');
    await page.keyboard.press('Escape');
    await viewer.waitFor({ state: 'detached' });
    expect(await page.evaluate(() => document.documentElement.style.overflow)).toBe('');

    // Related Devices open in the viewer; a Sub Category chip opens the Index searched for it.
    const withBoth = stage.data.techniques.find(
      (t) => t.relatedTechniques.length > 0 && t.functionalQualities.length > 0,
    )!;
    // The first "All" clears the category, the last is the tier pill.
    await page
      .getByRole('button', { name: /^All \(\d+\)$/ })
      .first()
      .click();
    await page
      .getByRole('button', { name: /^All \(\d+\)$/ })
      .last()
      .click();
    await page.getByRole('button', { name: 'Scene Mode' }).click();
    await page.getByRole('button', { name: withBoth.name, exact: true }).first().click();
    await expect.poll(() => title.textContent()).toBe(withBoth.name);
    const related = withBoth.relatedTechniques[0];
    await viewer.getByRole('button', { name: related.name, exact: true }).click();
    await expect.poll(() => title.textContent()).toBe(related.name);
    const full = await get<{ data: Technique }>(`/api/techniques/${related.id}`);
    const quality = full.data.functionalQualities[0];
    await viewer.getByRole('link', { name: quality, exact: true }).click();
    await page.waitForURL(`app://quillory/archive?q=${encodeURIComponent(quality)}`);
    await viewer.waitFor({ state: 'detached' });
    const search = page.getByRole('searchbox');
    await expect.poll(() => search.inputValue()).toBe(quality);
  });

  it('keeps Discover’s seen set and favourites across a reload and a restart', async () => {
    const page = (await start()).page;
    await navigate(app!, '/discover');
    const progress = page.locator('.lib-progress > span').first();
    await expect.poll(() => progress.textContent()).toMatch(/^\d+ remaining$/);
    const before = Number((await progress.textContent())!.split(' ')[0]);
    const shown = await page.locator('.lib-full-name').textContent();
    await page.getByRole('button', { name: 'Next card' }).click();
    const seen = JSON.parse((await page.evaluate(() => localStorage.getItem('mrw-seen')))!);
    expect(seen).toHaveLength(1);
    await page.reload();
    await expect.poll(() => progress.textContent()).toBe(`${before - 1} remaining`);
    const first = await get<{ data: Technique }>(`/api/techniques/${seen[0]}`);
    expect(first.data.name).toBe(shown);
    await page.getByRole('button', { name: 'Reset deck' }).click();
    expect(await page.evaluate(() => localStorage.getItem('mrw-seen'))).toBe('[]');
    await expect.poll(() => progress.textContent()).toBe(`${before} remaining`);

    // Heart a tile on a stage page; Favourites lists it, and still does after a restart.
    await navigate(app!, '/quillory/polishing');
    const tile = page.locator('.lib-tile').first();
    const name = await tile.locator('.lib-tile-name').textContent();
    await tile.hover();
    await tile.getByRole('button', { name: 'Add to favourites' }).click();
    expect(page.url()).toBe('app://quillory/quillory/polishing');
    await page.evaluate(() =>
      window.dispatchEvent(new CustomEvent('host-navigate', { detail: '/favourites' })),
    );
    await page.waitForURL('app://quillory/favourites');
    await expect.poll(() => page.locator('.lib-lede').textContent()).toBe('1 saved technique');
    expect(await page.locator('.lib-fav-group .lib-tile-name').allTextContents()).toEqual([name]);

    // New Project and a return to the planner tidy working storage; the writer's library stays.
    await openPlanner(app!);
    await page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-new')));
    await projectOpen(app!, 5000);
    await leaveAndReturn(app!);
    await navigate(app!, '/favourites');
    await expect
      .poll(() => page.locator('.lib-fav-group .lib-tile-name').allTextContents())
      .toEqual([name]);
    expect(await page.evaluate(() => localStorage.getItem('mrw-seen'))).toBe('[]');

    const dirs = app!.dirs;
    expect(await app!.quit()).toBe(0);
    app = await launchApp({ dirs, env: { QUILLORY_CONTENT_URL: service!.url } });
    await app.dismissWhatsNew();
    await navigate(app, '/favourites');
    await expect
      .poll(() => app!.page.locator('.lib-fav-group .lib-tile-name').allTextContents())
      .toEqual([name]);
  });

  it('pages the Index, opens psych cards, follows the menu keys and shows cards in the arc', async () => {
    const target = await start();
    const page = target.page;
    await target.press('ctrl+4');
    await page.waitForURL('app://quillory/archive');
    const meta = await get<{
      data: {
        lensGroups: {
          lensName: string;
          categories: { id: number; name: string; count: number }[];
        }[];
      };
    }>('/api/archive/meta');
    const categories = meta.data.lensGroups.flatMap((g) =>
      g.categories.map((c) => ({ ...c, group: g.lensName })),
    );
    const long = categories.find((c) => c.count > 20)!;
    const other = categories.find((c) => c !== long && c.group !== long.group)!;
    const pageLabel = page.locator('.lib-pager > span');
    const groupButton = (name: string) =>
      page.locator('.lib-side-head', { hasText: new RegExp(`^${name}`) });
    const shortName = (lens: string) =>
      (
        ({
          'Structural Forces': 'Structural',
          'Language and Sound': 'Language',
          'Atmosphere and Mood': 'Atmosphere',
          'Scene Function': 'Scene',
          'Reader Experience': 'Reader Experience',
          'Character Mind and Body': 'Character',
          'Emotional Architecture': 'Emotion',
          'Narrative Architecture': 'Narrative',
        }) as Record<string, string>
      )[lens];

    await groupButton(shortName(long.group)).click();
    await page.locator('.lib-side-item', { hasText: long.name }).click();
    const pages = Math.ceil(long.count / 20);
    await expect.poll(() => pageLabel.textContent()).toBe(`Page 1 of ${pages}`);
    await page.getByRole('button', { name: 'Next →' }).click();
    await expect.poll(() => pageLabel.textContent()).toBe(`Page 2 of ${pages}`);
    await groupButton(shortName(other.group)).click();
    await page.locator('.lib-side-item', { hasText: other.name }).click();
    await expect
      .poll(() => pageLabel.textContent())
      .toBe(`Page 1 of ${Math.max(1, Math.ceil(other.count / 20))}`);
    expect(await page.locator('.lib-summary > span').textContent()).toBe(
      `${other.count} technique${other.count === 1 ? '' : 's'} in ${other.name}`,
    );

    // A search asks both lists; a psych level narrows the psych view; a psych card opens.
    await page.getByRole('searchbox').fill('stakes');
    await expect
      .poll(() => page.locator('.lib-summary > span').textContent())
      .toMatch(/matching “stakes”$/);
    await page.getByRole('searchbox').fill('');
    await page.locator('.lib-side-item', { hasText: 'All Psychology' }).click();
    await page.getByRole('button', { name: 'The Seed' }).click();
    await expect
      .poll(() => page.locator('.lib-summary > span').textContent())
      .toMatch(/ · The Seed$/);
    const chips = await page.locator('.lib-tile.is-psych .lib-chip').allTextContents();
    expect(new Set(chips)).toEqual(new Set(['Anchor']));
    await page.locator('.lib-tile.is-psych').first().click();
    const modal = page.getByRole('dialog', { name: 'Psychology card' });
    await modal.waitFor();
    await page.mouse.click(5, 400);
    await modal.waitFor({ state: 'detached' });

    await target.press('ctrl+2');
    await page.waitForURL('app://quillory/quillory');

    // Technique 17 on two boards: its tile says so, and its colour is its own.
    await page.evaluate(() => {
      const board = (id: string, name: string) => ({
        id,
        name,
        slotIds: [17, 1],
        titles: ['', 'The Ferry'],
        chapterTitles: [null, null],
      });
      localStorage.setItem(
        'mrw-planners-v1',
        JSON.stringify({
          planners: [board('b-1', 'Draft'), board('b-2', 'Rewrite')],
          activeId: 'b-1',
        }),
      );
    });
    await navigate(target, '/archive?q=Clear%20Stakes');
    await page.reload();
    const card = page.locator('.lib-tile', { hasText: 'Clear Stakes' }).first();
    await expect.poll(() => card.locator('.lib-arc').textContent()).toContain('In Arc · 2');
    expect(await card.evaluate((el) => getComputedStyle(el).borderTopColor)).toBe(
      'rgb(180, 83, 9)',
    );
  });

  it('draws catalogue cards in the search and on the board in the library’s colours', async () => {
    const target = await start();
    const page = target.page;
    await openPlanner(target);
    await page.evaluate(() => window.dispatchEvent(new CustomEvent('host-file-new')));
    await page.locator('section.sm-lane[aria-label="Track 1"]').waitFor();
    const field = page.getByRole('textbox', { name: 'Search techniques…' });
    const results = page.getByRole('region', { name: 'Search results' });
    // 17 has a colour of its own; 1 takes its category's (Tension and Suspense).
    for (const [name, colour] of [
      ['Clear Stakes', '#b45309'],
      ['Suspense over Surprise', '#2563eb'],
    ]) {
      await field.fill(name);
      const row = results.locator('.qs-row', { hasText: name }).first();
      await row.waitFor();
      expect(await row.evaluate((el) => (el as HTMLElement).style.getPropertyValue('--lens'))).toBe(
        colour,
      );
      await row.click();
      const card = page.locator('.sm-card', { hasText: name }).first();
      await card.waitFor();
      expect(
        await card.evaluate((el) => (el as HTMLElement).style.getPropertyValue('--lens')),
      ).toBe(colour);
      await field.press('Escape');
    }
  });

  it('stays usable when the service is gone', async () => {
    const target = await start();
    const page = target.page;
    const stage = await get<{ data: { techniques: Technique[] } }>('/api/quillory/refining');
    const onStage = new Set(stage.data.techniques.map((t) => t.id));
    const opened = stage.data.techniques.find((t) =>
      t.relatedTechniques.some((r) => !onStage.has(r.id)),
    )!;
    const elsewhere = opened.relatedTechniques.find((r) => !onStage.has(r.id))!;
    await navigate(target, '/quillory/refining');
    // The tiers' "All": the category row has an "All (n)" too, drawn before the records arrive.
    await page
      .getByRole('group', { name: 'Difficulty' })
      .getByRole('button', { name: /^All \(\d+\)$/ })
      .click();
    await page.getByRole('button', { name: 'Scene Mode' }).click();
    await service!.stop();
    service = undefined;

    // The stage's records are at hand; a related technique from another stage never arrives.
    await page.getByRole('button', { name: opened.name, exact: true }).first().click();
    const viewer = page.getByRole('dialog', { name: 'Technique' });
    await viewer.getByRole('button', { name: elsewhere.name, exact: true }).click();
    await expect.poll(() => viewer.textContent()).toContain('Loading...');
    await viewer.getByRole('button', { name: 'Close' }).click();
    await viewer.waitFor({ state: 'detached' });

    await navigate(target, '/quillory');
    await page.waitForTimeout(1000);
    expect(await page.locator('.lib-atlas-count').count()).toBe(0);
    await navigate(target, '/archive');
    await expect.poll(() => main(target).textContent()).toContain('No techniques found.');
  });
});
