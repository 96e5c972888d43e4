// @vitest-environment jsdom
// The one ordered queue of application-data files: a removal takes its place among the writes,
// so what is on disk at the end is what the last request for that file asked for.
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { dataFilesSettled, removeDataFile, writeDataFile, writeDataFileText } from './dataFiles';

const files = vi.hoisted(() => new Map<string, string>());
const order = vi.hoisted(() => [] as string[]);
vi.mock('../../../platform/host', () => ({
  invoke: async (name: string, args: Record<string, string>) => {
    // Every answer comes a task later, as the bridge's do: requests overlap the queue.
    await new Promise((resolve) => setTimeout(resolve, 0));
    switch (name) {
      case 'path_app_local_data_dir':
        return '/data';
      case 'fs_write_text_file':
        order.push(`${args.path}=${args.contents}`);
        files.set(args.path, args.contents);
        return null;
      case 'fs_remove_file':
        return files.delete(args.path);
      default:
        return null;
    }
  },
  isHosted: () => false,
}));

describe('removing application-data files', () => {
  beforeEach(() => files.clear());

  it.each([
    ['a write, then a removal', ['write 1', 'remove'], undefined],
    ['a removal, then a write', ['remove', 'write 2'], '2'],
    ['write, remove, write', ['write 1', 'remove', 'write 3'], '3'],
  ])('%s leaves what was asked last', async (_, steps, expected) => {
    files.set('/data/x.json', '0');
    for (const step of steps) {
      if (step === 'remove') void removeDataFile('x.json');
      else void writeDataFile('x.json', Number(step.split(' ')[1]));
    }
    await dataFilesSettled();
    expect(files.get('/data/x.json')).toBe(expected);
  });

  it('a removal of one file leaves the others', async () => {
    void writeDataFile('a.json', 1);
    void removeDataFile('b.json');
    void writeDataFile('b2.json', 2);
    await dataFilesSettled();
    expect([...files.keys()].sort()).toEqual(['/data/a.json', '/data/b2.json']);
  });

  it('a write that keeps its place reaches the disk before the writes asked for after it', async () => {
    order.length = 0;
    void writeDataFile('busy.json', 0);
    void writeDataFileText('flag.json', () => 'on', { keepPlace: true });
    void writeDataFile('record.json', 1);
    void writeDataFileText('flag.json', () => 'off', { keepPlace: true });
    await dataFilesSettled();
    expect(order).toEqual([
      '/data/busy.json=0',
      '/data/flag.json=on',
      '/data/record.json=1',
      '/data/flag.json=off',
    ]);
  });
});
