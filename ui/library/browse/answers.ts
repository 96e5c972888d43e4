// Readers of the list answers the browsing pages ask for. Each checks what it keeps.
import { dataOf, readTechniques, safeColour } from '../cards';
import type { TechniqueRecord } from '../cards';
import type { LensGroup } from './stageView';

type Fields = Record<string, unknown>;

function fields(value: unknown): Fields | null {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
    ? (value as Fields)
    : null;
}

function list(value: unknown): unknown[] {
  return Array.isArray(value) ? value : [];
}

function count(value: unknown): number {
  return typeof value === 'number' && Number.isInteger(value) && value >= 0 ? value : 0;
}

function name(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

/** Stage counts of the Story Atlas, by stage name. */
export function readAtlasCounts(body: unknown): Record<string, number> | null {
  const data = dataOf(body);
  if (!Array.isArray(data)) return null;
  const counts: Record<string, number> = {};
  for (const item of data) {
    const entry = fields(item);
    if (entry && typeof entry.stage === 'string') counts[entry.stage] = count(entry.count);
  }
  return counts;
}

export interface CountedCategory {
  id: number;
  name: string;
  count: number;
}

export interface CountedLensGroup {
  lensName: string;
  color: string | null;
  categories: CountedCategory[];
}

function readGroups(value: unknown): CountedLensGroup[] {
  return list(value).flatMap((item) => {
    const group = fields(item);
    if (!group || typeof group.lensName !== 'string') return [];
    const categories = list(group.categories).flatMap((c) => {
      const category = fields(c);
      return category && Number.isInteger(category.id) && typeof category.name === 'string'
        ? [{ id: category.id as number, name: category.name, count: count(category.count) }]
        : [];
    });
    return [{ lensName: group.lensName, color: safeColour(group.color), categories }];
  });
}

export interface StageAnswer {
  techniques: TechniqueRecord[];
  lensGroups: LensGroup[];
  total: number;
  tierTotals: Record<string, number>;
}

export function readStage(body: unknown): StageAnswer | null {
  const data = fields(dataOf(body));
  if (!data) return null;
  const tierTotals: Record<string, number> = {};
  const totals = fields(data.tierTotals);
  for (const [tier, n] of Object.entries(totals ?? {})) {
    if (typeof n === 'number' && Number.isInteger(n)) tierTotals[tier] = n;
  }
  const techniques = readTechniques(data.techniques);
  return {
    techniques,
    lensGroups: readGroups(data.lensGroups),
    total:
      typeof data.stageTechniquesTotal === 'number'
        ? count(data.stageTechniquesTotal)
        : techniques.length,
    tierTotals,
  };
}

export interface PsychArea {
  slug: string;
  label: string;
  color: string | null;
  totalCount: number;
  lenses: { lensName: string; count: number; color: string | null }[];
}

export interface ArchiveMeta {
  lensGroups: CountedLensGroup[];
  totalCount: number;
  psychAreas: PsychArea[];
  psychCardCount: number;
}

export function readArchiveMeta(body: unknown): ArchiveMeta | null {
  const data = fields(dataOf(body));
  if (!data) return null;
  const psychAreas = list(data.psychAreas).flatMap((item) => {
    const area = fields(item);
    if (!area || typeof area.slug !== 'string') return [];
    const lenses = list(area.lenses).flatMap((l) => {
      const lens = fields(l);
      return lens && typeof lens.lensName === 'string'
        ? [{ lensName: lens.lensName, count: count(lens.count), color: safeColour(lens.color) }]
        : [];
    });
    return [
      {
        slug: area.slug,
        label: name(area.label) || area.slug,
        color: safeColour(area.color),
        totalCount: count(area.totalCount),
        lenses,
      },
    ];
  });
  return {
    lensGroups: readGroups(data.lensGroups),
    totalCount: count(data.totalCount),
    psychAreas,
    psychCardCount: count(data.psychCardCount),
  };
}

/** A paged list answer: its records and the total of its `meta`. */
export function readPaged<T>(
  body: unknown,
  read: (data: unknown) => T[],
): { items: T[]; total: number } | null {
  const answer = fields(body);
  if (!answer) return null;
  const meta = fields(answer.meta);
  const items = read(answer.data);
  return { items, total: meta ? count(meta.total) : items.length };
}

/** Discover's id list: every technique id with its stage. */
export function readTechniqueIds(body: unknown): { id: number; storyStage: string }[] | null {
  const answer = fields(body);
  if (!answer || !Array.isArray(answer.techniques)) return null;
  return answer.techniques.flatMap((item) => {
    const entry = fields(item);
    return entry && typeof entry.id === 'number' && Number.isSafeInteger(entry.id) && entry.id > 0
      ? [{ id: entry.id, storyStage: name(entry.storyStage) }]
      : [];
  });
}
