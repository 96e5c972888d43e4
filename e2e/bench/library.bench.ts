// The technique library in the real application against the real content service: a stage page
// opened until its tiles are painted, a tier, goal or category click until the change is
// painted, the frame rate while a hovered tile scrolls its definition, and an Index page turn.
// Prints figures; asserts nothing.
import { startVirtualDisplay } from '../harness/display';
import { launchApp } from '../harness/app';
import type { RunningApp } from '../harness/app';
import { startContentService } from '../harness/contentService';

const RUNS = 9;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const show = (label: string, values: number[]) =>
  console.log(
    `${label.padEnd(44)} median ${median(values).toFixed(1)} ms  (min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)})`,
  );

/**
 * Runs `act` in the page and resolves with the milliseconds until `done()` holds and the frame
 * after it has been painted (two animation frames).
 */
function timed(app: RunningApp, act: string, done: string): Promise<number> {
  // The page's content policy refuses eval: the steps go in as a function's source instead.
  return app.page.evaluate(`
      new Promise((resolve) => {
        const start = performance.now();
        (() => { ${act} })();
        const check = () => {
          if (${done}) {
            requestAnimationFrame(() =>
              requestAnimationFrame(() => resolve(performance.now() - start)),
            );
          } else requestAnimationFrame(check);
        };
        check();
      })`) as Promise<number>;
}

const navigate = (path: string) =>
  `window.dispatchEvent(new CustomEvent('host-navigate', { detail: ${JSON.stringify(path)} }));`;

const clickButton = (text: string, scope = 'main') =>
  `[...document.querySelectorAll(${JSON.stringify(`${scope} button`)})].find((b) => b.textContent.startsWith(${JSON.stringify(text)})).click();`;

async function main(): Promise<void> {
  const display = await startVirtualDisplay();
  process.env.DISPLAY = display.display;
  const service = await startContentService();
  const app = await launchApp({ env: { QUILLORY_CONTENT_URL: service.url } });
  try {
    await app.dismissWhatsNew();
    const stageTotal = await (
      await fetch(`${service.url}/api/quillory/structure`)
    )
      .json()
      .then((body: { data: { techniques: unknown[] } }) => body.data.techniques.length);

    const opening: number[] = [];
    for (let i = 0; i < RUNS; i++) {
      await app.page.evaluate(navigate('/'));
      await app.page.waitForURL('app://quillory/');
      opening.push(
        await timed(
          app,
          navigate('/quillory/structure'),
          "document.querySelectorAll('.lib-tile').length > 0",
        ),
      );
    }
    show(`/quillory/structure (${stageTotal} records) painted`, opening);

    // Scene Mode off shows every technique, grouped: the heaviest redraws.
    await app.page.evaluate(clickButton('Scene Mode'));
    const clicks: Record<string, number[]> = { tier: [], goal: [], category: [] };
    for (let i = 0; i < RUNS; i++) {
      const tier = i % 2 === 0 ? 'All (' : 'Beginner (';
      clicks.tier.push(
        await timed(
          app,
          clickButton(tier, '.lib-tiers'),
          `[...document.querySelectorAll('.lib-tiers button')].find((b) => b.textContent.startsWith(${JSON.stringify(tier)})).getAttribute('aria-pressed') === 'true'`,
        ),
      );
      const category = i % 2 === 0 ? 'Plot Mechanics' : 'Irony';
      clicks.category.push(
        await timed(
          app,
          clickButton(category),
          `new URL(location.href).searchParams.get('category') === ${JSON.stringify(category)}`,
        ),
      );
    }
    await app.page.evaluate(clickButton('All ('));
    await app.page.evaluate(clickButton('All (', '.lib-tiers'));
    await app.page.evaluate(clickButton('Scene Mode'));
    for (let i = 0; i < RUNS; i++) {
      clicks.goal.push(
        await timed(
          app,
          clickButton('🧵'),
          `document.querySelector('.lib-goal[aria-pressed="true"]') ${i % 2 === 0 ? '!==' : '==='} null`,
        ),
      );
    }
    show('tier click painted', clicks.tier);
    show('goal click painted', clicks.goal);
    show('category click painted', clicks.category);

    // A hovered tile scrolls its definition: frame intervals over two seconds.
    await app.page.evaluate(clickButton('All ('));
    const tile = app.page.locator('.lib-tile-def.is-long').first();
    await tile.scrollIntoViewIfNeeded();
    const box = (await tile.boundingBox())!;
    const frames = app.page.evaluate(
      () =>
        new Promise<number[]>((resolve) => {
          const times: number[] = [];
          const step = (t: number) => {
            times.push(t);
            if (t - times[0] < 2000) requestAnimationFrame(step);
            else resolve(times.slice(1).map((v, i) => v - times[i]));
          };
          requestAnimationFrame(step);
        }),
    );
    await app.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    const intervals = await frames;
    const mean = intervals.reduce((a, b) => a + b, 0) / intervals.length;
    console.log(
      `${'hovered tile scroll'.padEnd(44)} ${(1000 / mean).toFixed(1)} fps mean, worst frame ${Math.max(...intervals).toFixed(1)} ms`,
    );

    // Index page turns.
    await app.page.evaluate(navigate('/archive'));
    await app.page.locator('.lib-pager').waitFor();
    await app.page.locator('.lib-tile').first().waitFor();
    const turns: number[] = [];
    for (let i = 0; i < RUNS; i++) {
      const next = i + 2;
      turns.push(
        await timed(
          app,
          clickButton('Next →'),
          `document.querySelector('.lib-pager > span').textContent.startsWith('Page ${next} ') && document.querySelectorAll('.lib-tile').length > 0 && !document.querySelector('main').textContent.includes('Loading…')`,
        ),
      );
    }
    show('Index page turn painted', turns);
  } finally {
    await app.kill();
    await service.stop();
    await display.stop();
  }
}

await main();
