import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// A small in-memory host: a file system with one data directory and scripted panel answers.
const host = vi.hoisted(() => ({
  files: new Map<string, string>(),
  dirs: new Set<string>(),
  panel: [] as unknown[],
  calls: [] as Array<[string, Record<string, unknown>]>,
  windows: new Set<string>(),
  /** Writes in parts: id → target path and the text so far. */
  writes: new Map<string, { path: string; text: string }>(),
  /** The host refuses the append with this (0-based) number. */
  failAppend: -1,
}));

vi.mock('../../platform/host', () => ({
  invoke: async (name: string, args: Record<string, unknown>) => {
    host.calls.push([name, args]);
    const path = args.path as string;
    const parent = () => path.slice(0, path.lastIndexOf('/'));
    switch (name) {
      case 'dialog_save':
      case 'dialog_open':
        return host.panel.shift() ?? null;
      case 'path_app_local_data_dir':
        return '/data/app';
      case 'fs_mkdir':
        host.dirs.add(path);
        return null;
      case 'fs_write_text_file':
        if (!host.dirs.has(parent())) throw new Error('No such file or directory');
        host.files.set(path, args.contents as string);
        return null;
      case 'fs_read_text_file':
        if (!host.files.has(path))
          throw new Error(`Could not read ${path}: No such file or directory`);
        return host.files.get(path);
      case 'fs_write_text_begin': {
        if (!host.dirs.has(parent())) throw new Error('No such file or directory');
        const id = `w${host.writes.size + 1}`;
        host.writes.set(id, { path, text: '' });
        return id;
      }
      case 'fs_write_text_append': {
        const write = host.writes.get(args.id as string);
        const appends = host.calls.filter(([n]) => n === 'fs_write_text_append').length;
        if (!write || appends - 1 === host.failAppend) throw new Error('No space left on device');
        write.text += args.contents as string;
        return null;
      }
      case 'fs_write_text_commit': {
        const write = host.writes.get(args.id as string);
        if (!write) throw new Error('No write is open');
        host.files.set(write.path, write.text);
        host.writes.delete(args.id as string);
        return null;
      }
      case 'fs_write_text_abort':
        host.writes.delete(args.id as string);
        return null;
      case 'window_exists':
        return host.windows.has(args.label as string);
      case 'window_create':
        await Promise.resolve();
        host.windows.add(args.label as string);
        return null;
      default:
        return null;
    }
  },
}));

const files = await import('./hostFiles');

let errors: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  host.files.clear();
  host.dirs = new Set(['/home/w']);
  host.panel = [];
  host.calls = [];
  host.windows.clear();
  host.writes.clear();
  host.failAppend = -1;
  errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => errors.mockRestore());

describe('panels', () => {
  it('saves a project and names it by the last path segment', async () => {
    host.panel = ['/home/w/Story.qlry'];
    expect(await files.hostSaveFile('{"version":1}', 'Untitled.qlry')).toEqual({
      name: 'Story.qlry',
      path: '/home/w/Story.qlry',
    });
    expect(host.files.get('/home/w/Story.qlry')).toBe('{"version":1}');
    expect(host.calls[0]).toEqual([
      'dialog_save',
      {
        defaultPath: 'Untitled.qlry',
        filters: [{ name: 'Scene Planner Project', extensions: ['qlry'] }],
      },
    ]);
  });

  it.each([[null], [['/home/w/a.qlry', '/home/w/b.qlry']], [[]]])(
    'treats the panel answer %j as cancelled, silently',
    async (answer) => {
      host.panel = [answer];
      expect(await files.hostOpenFile()).toBeNull();
      expect(errors).not.toHaveBeenCalled();
    },
  );

  it('opens the chosen file, and rejects naming it when it cannot be read', async () => {
    host.files.set('/home/w/Story.qlry', '{"version":1}');
    host.panel = ['/home/w/Story.qlry', ['/home/w/Gone.qlry']];
    expect(await files.hostOpenFile()).toEqual({
      name: 'Story.qlry',
      path: '/home/w/Story.qlry',
      content: '{"version":1}',
    });
    await expect(files.hostOpenFile()).rejects.toThrow(
      'Could not read /home/w/Gone.qlry: No such file or directory',
    );
  });

  it('logs its own message and returns null when the write fails', async () => {
    host.panel = ['/nowhere/Story.qlry'];
    expect(await files.hostSaveFile('x', 'Story.qlry')).toBeNull();
    expect(errors).toHaveBeenCalledWith('Host save error:', expect.any(Error));
  });
});

describe('local data JSON', () => {
  it('creates the missing data directory and writes compact JSON on the retry', async () => {
    await files.hostWriteJson('mrw-planners-v1.json', { planners: [1, 2] });
    expect(host.files.get('/data/app/mrw-planners-v1.json')).toBe('{"planners":[1,2]}');
    expect(host.calls.map(([name]) => name).filter((n) => n !== 'path_app_local_data_dir')).toEqual(
      ['fs_write_text_file', 'fs_mkdir', 'fs_write_text_file'],
    );
    expect(errors).not.toHaveBeenCalled();
  });

  it.each(['../escape.json', 'sub/dir.json', ''])('refuses the file name %j', async (name) => {
    await files.hostWriteJson(name, {});
    expect(errors).toHaveBeenCalledWith('Host write json error:', expect.any(Error));
    expect(host.calls.some(([command]) => command === 'fs_write_text_file')).toBe(false);
  });

  it.each([
    ['a missing file', undefined],
    ['text that is not JSON', 'not json {'],
  ])('reads %s as null without a console line', async (_what, contents) => {
    host.dirs.add('/data/app');
    if (contents !== undefined) host.files.set('/data/app/custom-words.json', contents);
    expect(await files.hostReadJson('custom-words.json')).toBeNull();
    expect(errors).not.toHaveBeenCalled();
  });
});

describe('long texts', () => {
  const pair = '\u{1F30A}'; // two UTF-16 units
  it.each([
    ['one long string', ['abcdefghij'], 4],
    ['pieces across the cuts', ['ab', 'cdefg', '', 'h', 'ijklmnop'], 3],
    ['a pair that would be cut', [`abc${pair}def${pair}`], 4],
    ['pairs only', [pair.repeat(5)], 3],
    ['nothing', [], 4],
  ])('regroups %s into parts that keep every surrogate pair whole', (_what, pieces, size) => {
    const parts = [...files.textParts(pieces, size)];
    expect(parts.join('')).toBe(pieces.join(''));
    for (const part of parts) {
      expect(part.length).toBeGreaterThan(0);
      expect(part.length).toBeLessThanOrEqual(size);
      // Neither end is half a pair.
      expect(/[\uD800-\uDBFF]$|^[\uDC00-\uDFFF]/.test(part)).toBe(false);
    }
  });

  const long = `{"notes": "${'tide '.repeat(files.TEXT_PART_LENGTH / 2)}"}`;

  it('writes a long text in parts that the host joins, and only then commits', async () => {
    expect(await files.hostWriteToPath(long, '/home/w/Story.qlry')).toBe(true);
    expect(host.files.get('/home/w/Story.qlry')).toBe(long);
    const names = host.calls.map(([name]) => name);
    expect(names[0]).toBe('fs_write_text_begin');
    expect(names.filter((n) => n === 'fs_write_text_append').length).toBeGreaterThan(1);
    expect(names[names.length - 1]).toBe('fs_write_text_commit');
    expect(names).not.toContain('fs_write_text_file');
  });

  it('writes pieces the same way, through the save panel too', async () => {
    host.panel = ['/home/w/Pieces.qlry'];
    const pieces = ['{"a": ', '"', 'x'.repeat(files.TEXT_PART_LENGTH), '"}'];
    expect(await files.hostSaveFile(pieces.values(), 'Pieces.qlry')).toMatchObject({
      path: '/home/w/Pieces.qlry',
    });
    expect(host.files.get('/home/w/Pieces.qlry')).toBe(pieces.join(''));
  });

  it('aborts on a failed part, keeps the old file and reports failure', async () => {
    host.files.set('/home/w/Story.qlry', 'old');
    host.failAppend = 1;
    expect(await files.hostWriteToPath(long, '/home/w/Story.qlry')).toBe(false);
    expect(host.files.get('/home/w/Story.qlry')).toBe('old');
    expect(host.calls.map(([name]) => name)).toContain('fs_write_text_abort');
    expect(host.calls.map(([name]) => name)).not.toContain('fs_write_text_commit');
    expect(host.writes.size).toBe(0);
    expect(errors).toHaveBeenCalledWith('Host write to path error:', expect.any(Error));
  });
});

describe('dashboard', () => {
  it('creates one window for two quick calls, then shows and focuses it', async () => {
    await Promise.all([files.hostOpenDashboard(), files.hostOpenDashboard()]);
    await files.hostOpenDashboard();
    const names = host.calls.map(([name]) => name);
    expect(names.filter((n) => n === 'window_create')).toHaveLength(1);
    expect(names.slice(-3)).toEqual(['window_exists', 'window_show', 'window_set_focus']);
    expect(host.calls.find(([n]) => n === 'window_create')?.[1]).toMatchObject({
      label: 'dashboard',
      url: 'planner/dashboard',
      title: 'Quillory — Dashboard',
      width: 1600,
      height: 900,
    });
  });
});
