// @vitest-environment jsdom
// Every record of the record table, as its entry says: saved to local storage and its durable
// file, read back (from the file, or from local storage when the file was lost), swept with its
// project, replaced by a read document, and taken back by an undo or not.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  RECORD_ENTRIES,
  readDocument,
  recordFile,
  recordKey,
  newProjectBoard,
  emptyRecords,
  relocateRecords,
  slotInserted,
} from '../../model';
import type { ProjectRecords } from '../../model';
import { RECORD_SAMPLES } from './recordSamples';
import { discardProjectKeys, strayKeys } from '../logic/sweeps';
import { Workspace } from '../state/workspace';
import { startPersistence } from './persistence';
import { dataFilesSettled, readProjectRecords } from './workingStorage';

// The host's files as an in-memory folder.
const host = vi.hoisted(() => ({ files: new Map<string, string>() }));
vi.mock('../../../platform/host', () => ({
  invoke: async (name: string, args: { path?: string; contents?: string }) => {
    if (name === 'path_app_local_data_dir') return '/data';
    if (name === 'fs_read_text_file') {
      const text = host.files.get(args.path ?? '');
      if (text === undefined) throw new Error('No such file or directory');
      return text;
    }
    if (name === 'fs_write_text_file') host.files.set(args.path ?? '', args.contents ?? '');
    return null;
  },
  isHosted: () => false,
}));

const NS = 'ns-1';
let ws: Workspace;
let stop: () => void;

beforeEach(async () => {
  host.files.clear();
  ws = new Workspace();
  stop = startPersistence(ws.store);
  const board = newProjectBoard(NS);
  await ws.present({
    boards: [board],
    activeId: NS,
    records: emptyRecords(),
    binding: null,
    demo: false,
  });
});

afterEach(() => {
  stop();
  ws.dispose();
  localStorage.clear();
});

const stored = (file: string): unknown => {
  const text = host.files.get(`/data/${file}`);
  return text === undefined ? undefined : JSON.parse(text);
};

describe.each(RECORD_ENTRIES.map((entry) => [entry.name, entry] as const))('%s', (name, entry) => {
  const sample = RECORD_SAMPLES[name];

  it('is saved to its file (and local storage) and read back, from either', async () => {
    ws.setRecord(name, sample as never);
    await dataFilesSettled();
    expect(stored(recordFile(entry, NS))).toEqual(sample);
    const local = localStorage.getItem(recordKey(entry, NS));
    expect(local === null ? null : JSON.parse(local)).toEqual(entry.fileOnly ? null : sample);
    expect((await readProjectRecords(NS))[name]).toEqual(sample);
    // A hard stop can lose either copy: the file alone, or local storage alone, brings it back.
    localStorage.removeItem(recordKey(entry, NS));
    expect((await readProjectRecords(NS))[name]).toEqual(sample);
    if (!entry.fileOnly) {
      ws.setRecord(name, JSON.parse(JSON.stringify(sample)) as never);
      await dataFilesSettled();
      host.files.delete(`/data/${recordFile(entry, NS)}`);
      expect((await readProjectRecords(NS))[name]).toEqual(sample);
    }
  });

  it('is swept with its project only when it is a project record', () => {
    const key = recordKey(entry, NS);
    const own = entry.scope === 'project';
    expect(discardProjectKeys(NS, [NS]).includes(key)).toBe(own);
    expect(strayKeys([key], 'other', ['other']).includes(key)).toBe(own);
    expect(strayKeys([key], NS, [NS])).toEqual([]);
  });

  it('is replaced by a read document as its entry says', () => {
    const doc = (carried: boolean) =>
      JSON.stringify({
        version: 1,
        planners: [newProjectBoard(NS)],
        activeId: NS,
        ...(carried ? { [name]: sample } : {}),
      });
    const read = readDocument(doc(true));
    if (!read.ok) throw new Error(read.message);
    expect(read.project[name]).toEqual(sample);
    expect(read.effects.files).toContainEqual({ file: recordFile(entry, NS), value: sample });
    const bare = readDocument(doc(false));
    if (!bare.ok) throw new Error(bare.message);
    const written = bare.effects.files.some((write) => write.file === recordFile(entry, NS));
    expect(written).toBe(entry.onReplace === 'reset');
  });

  it('has its slot references moved with their cards exactly when its entry says so', () => {
    const records = { ...emptyRecords(), [name]: sample } as ProjectRecords;
    const moved = relocateRecords(records, NS, slotInserted(0));
    expect(moved[name] !== records[name]).toBe(entry.followsSlots);
  });

  it('is taken back by an undo when its entry says so', () => {
    ws.setRecord(name, sample as never, { undoable: true });
    expect(ws.state.records[name]).toEqual(sample);
    ws.undo();
    expect(ws.state.records[name]).toEqual(entry.undoable ? entry.empty() : sample);
  });
});
