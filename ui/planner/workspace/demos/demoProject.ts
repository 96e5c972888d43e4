// Turning a built-in demo record into boards and project records in the document's shapes.
import {
  BEAT_ARRAY_FIELDS,
  DEFAULT_ACT_ZONES,
  SLOT_ARRAY_FIELDS,
  readRecords,
  slotFill,
} from '../../model';
import type { PlannerBoard, ProjectRecords } from '../../model';

export interface DemoProject {
  boards: PlannerBoard[];
  records: ProjectRecords;
}

type Raw = Record<string, unknown>;

const isRaw = (value: unknown): value is Raw =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** A demo board with every array present: missing per-slot and per-beat arrays become nulls. */
export function demoBoard(raw: Raw): PlannerBoard {
  const slotIds = Array.isArray(raw.slotIds) ? (raw.slotIds as (number | null)[]) : [];
  const n = slotIds.length;
  const board: Raw = { ...raw, slotIds };
  for (const field of SLOT_ARRAY_FIELDS) {
    if (!Array.isArray(board[field])) board[field] = new Array(n).fill(slotFill(field));
  }
  for (const field of BEAT_ARRAY_FIELDS) {
    if (!Array.isArray(board[field])) board[field] = new Array(n).fill(null);
  }
  board.chapterOrder = Array.isArray(raw.chapterOrder) ? raw.chapterOrder : [];
  board.chapterSlotOrder = isRaw(raw.chapterSlotOrder) ? raw.chapterSlotOrder : {};
  board.chapterColorMap = isRaw(raw.chapterColorMap) ? raw.chapterColorMap : {};
  board.actZones = Array.isArray(raw.actZones) ? raw.actZones : [...DEFAULT_ACT_ZONES];
  board.actZoneBoundaries = Array.isArray(raw.actZoneBoundaries) ? raw.actZoneBoundaries : [];
  return board as unknown as PlannerBoard;
}

/** Character facts and backstory entries: demos write `cat` where the document has `category`. */
function withCategories(value: unknown): unknown {
  if (!isRaw(value)) return {};
  const out: Raw = {};
  for (const [name, entries] of Object.entries(value)) {
    if (!Array.isArray(entries)) continue;
    out[name] = entries.map((entry) => {
      if (!isRaw(entry)) return entry;
      const { cat, ...rest } = entry;
      return 'category' in rest ? rest : { ...rest, category: cat ?? '' };
    });
  }
  return out;
}

/** Location profiles keep only their notes, photo and entries. */
function reducedLocations(value: unknown): unknown {
  if (!isRaw(value)) return {};
  const out: Raw = {};
  for (const [name, profile] of Object.entries(value)) {
    if (!isRaw(profile)) continue;
    out[name] = {
      notes: typeof profile.notes === 'string' ? profile.notes : '',
      photo: typeof profile.photo === 'string' ? profile.photo : null,
      entries: Array.isArray(profile.entries) ? profile.entries : [],
    };
  }
  return out;
}

/** The demo as boards and records; null when the record is not a demo. */
export function demoProject(data: unknown): DemoProject | null {
  if (!isRaw(data) || !Array.isArray(data.planners)) return null;
  const boards = data.planners.filter(isRaw).map(demoBoard);
  if (boards.length === 0) return null;
  const cmm = isRaw(data.cmmState) ? data.cmmState : {};
  const records = readRecords(
    {
      storyQuestions: data.storyQuestions,
      plantPayoffs: data.plantPayoffs,
      charProfiles: data.charProfiles,
      locationProfiles: reducedLocations(data.locationProfiles),
      cmmState: { groups: cmm.groups, links: cmm.links },
      charRelTree: data.charRelTree,
      charBios: data.charBios,
      charFacts: withCategories(data.charFacts),
      charBackstory: withCategories(data.charBackstory),
      storyDateZones: data.storyDateZones,
      knowledgeItems: data.knowledgeItems,
    },
    (id) => id,
  );
  return { boards, records };
}
