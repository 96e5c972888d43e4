import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// A small in-memory host: a file system with one data directory and scripted panel answers.
const host = vi.hoisted(() => ({
  files: new Map<string, string>(),
  dirs: new Set<string>(),
  panel: [] as unknown[],
  calls: [] as Array<[string, Record<string, unknown>]>,
  windows: new Set<string>(),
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
        if (!host.files.has(path)) throw new Error('No such file or directory');
        return host.files.get(path);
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
    expect(host.calls.map(([name]) => name)).toEqual([
      'path_app_local_data_dir',
      'fs_write_text_file',
      'fs_mkdir',
      'fs_write_text_file',
    ]);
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
