// Long projects cross the bridge in parts: Save and Save As of a multi-megabyte project land
// whole and as the same document, and the host's write-in-parts commands keep their scope and
// never leave a half-written file.
import { afterEach, describe, expect, it } from 'vitest';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeDirs } from '../harness/app';
import { seededProse } from '../harness/prose';
import type { RunningApp } from '../harness/app';

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.kill().catch(() => undefined);
  app = undefined;
});

const SCENES = 400;
// Accents, a dash, curly quotes and characters outside the Basic Multilingual Plane (two UTF-16
// units each), so that a part cut in the wrong place or encoded alone would show.
const WORDS = 'tide café — “harbour” lantern 🌊 keeper ledger 𝄞 salt näive 灯台 rope bell'.split(
  ' ',
);

const prose = (count: number, seed: number): string => seededProse(WORDS, count, seed);

/** A one-board project of 1.3 million characters once indented: five parts or so. */
function longProject(): Record<string, unknown> {
  const range = Array.from({ length: SCENES }, (_, slot) => slot);
  return {
    version: 1,
    savedAt: '2025-01-01T00:00:00.000Z',
    planners: [
      {
        id: 'b-long-crossing',
        name: 'The Long Crossing',
        slotIds: range.map(() => -1),
        chapterTitles: range.map((slot) => (slot === 0 ? 'Track 1' : null)),
        titles: range.map((slot) => `Scene ${slot + 1}`),
        notes: range.map((slot) => prose(250, slot)),
        slotStacks: range.map(() => [-1, -1]),
        stackNotes: range.map((slot) => [prose(120, slot * 3), prose(120, slot * 3 + 1)]),
      },
    ],
    activeId: 'b-long-crossing',
  };
}

async function openPlanner(target: RunningApp): Promise<void> {
  await target.page.waitForFunction(() => !document.getElementById('splash'));
  await target.page.evaluate(() =>
    window.dispatchEvent(new CustomEvent('host-navigate', { detail: '/planner' })),
  );
  await target.page.locator('.planner-page').waitFor();
}

function menuEvent(target: RunningApp, name: string): Promise<void> {
  return target.page.evaluate((n) => {
    window.dispatchEvent(new CustomEvent(n));
  }, name);
}

type Doc = Record<string, unknown> & { planners: Array<Record<string, unknown>> };

describe('saving a long project', () => {
  it('Save and Save As write the whole project, as the same document', async () => {
    const dirs = makeDirs();
    const file = join(dirs.root, 'The Long Crossing.qlry');
    const source = longProject();
    writeFileSync(file, JSON.stringify(source));
    app = await launchApp({ dirs, files: [file] });
    await openPlanner(app);
    await expect.poll(() => app!.page.title()).toBe('The Long Crossing.qlry — Quillory');

    await menuEvent(app, 'host-file-save');
    await expect.poll(() => readFileSync(file, 'utf8').startsWith('{\n  "version": 1,')).toBe(true);
    const saved = readFileSync(file, 'utf8');
    expect(saved.length).toBeGreaterThan(1_000_000);
    const doc = JSON.parse(saved) as Doc;
    expect(saved).toBe(JSON.stringify(doc, null, 2));
    const original = source.planners as Array<Record<string, unknown>>;
    for (const field of ['titles', 'notes', 'stackNotes'] as const) {
      expect(doc.planners[0][field]).toEqual(original[0][field]);
    }

    const copy = join(dirs.root, 'Copy.qlry');
    app.scriptDialogs([{ path: copy }]);
    await menuEvent(app, 'host-file-save-as');
    await expect.poll(() => app!.page.title()).toBe('Copy.qlry — Quillory');
    const copied = JSON.parse(readFileSync(copy, 'utf8')) as Doc;
    expect({ ...copied, savedAt: null }).toEqual({ ...doc, savedAt: null });
    // Only the two documents: no temporary file was left beside them.
    expect(
      readdirSync(dirs.root).filter((name) => name.endsWith('.qlry') || name.includes('.qlry.')),
    ).toEqual(['Copy.qlry', 'The Long Crossing.qlry']);
  });

  it('writes in parts only within scope, only by id, and only on commit', async () => {
    app = await launchApp();
    const dataDir = await app.invoke<string>('path_app_local_data_dir');
    await app.invoke('fs_mkdir', { path: dataDir, recursive: true });
    const target = join(dataDir, 'mrw-planners-v1.json');
    writeFileSync(target, 'old');

    const aborted = await app.invoke<string>('fs_write_text_begin', { path: target });
    await app.invoke('fs_write_text_append', { id: aborted, contents: '{"planners":' });
    await app.invoke('fs_write_text_abort', { id: aborted });
    expect(readFileSync(target, 'utf8')).toBe('old');

    const id = await app.invoke<string>('fs_write_text_begin', { path: target });
    for (const part of ['{"planners":', '[{"name":"Tide 🌊"}]', '}']) {
      await app.invoke('fs_write_text_append', { id, contents: part });
    }
    expect(readFileSync(target, 'utf8')).toBe('old');
    await app.invoke('fs_write_text_commit', { id });
    expect(readFileSync(target, 'utf8')).toBe('{"planners":[{"name":"Tide 🌊"}]}');
    expect(readdirSync(dataDir).filter((name) => name.startsWith('mrw-'))).toEqual([
      'mrw-planners-v1.json',
    ]);

    for (const [command, args] of [
      ['fs_write_text_begin', { path: join(app.dirs.root, 'outside.qlry') }],
      ['fs_write_text_append', { id, contents: 'late' }],
      ['fs_write_text_commit', { id: 'w999' }],
    ] as const) {
      expect(await app.invokeError(command, args)).toBeTruthy();
    }
    expect(readdirSync(app.dirs.root)).not.toContain('outside.qlry');
  });
});
