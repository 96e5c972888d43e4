// What a stage page shows for its filters: pure, so every rule is tested without a page.
import type { TechniqueRecord } from '../cards';
import type { SceneGoal } from './catalogue';

export const TIERS = ['All', 'Beginner', 'Intermediate', 'Advanced'] as const;
export type Tier = (typeof TIERS)[number];

export interface LensGroup {
  lensName: string;
  color: string | null;
  categories: { id: number; name: string }[];
}

export interface StageFilter {
  category: string | null;
  tier: Tier;
  sceneMode: boolean;
  /** Labels of the chosen goals. */
  goals: readonly string[];
}

type Technique = Pick<TechniqueRecord, 'categoryName' | 'difficultyTier' | 'lensName'>;

/** The families the chosen goals keep, or null when no goal narrows the list. */
function goalFamilies(filter: StageFilter, goals: readonly SceneGoal[]): Set<string> | null {
  if (!filter.sceneMode || filter.goals.length === 0) return null;
  return new Set(
    goals.filter((goal) => filter.goals.includes(goal.label)).flatMap((goal) => goal.families),
  );
}

/** Category, then tier, then the goals' lens families. */
export function filterStage<T extends Technique>(
  techniques: readonly T[],
  filter: StageFilter,
  goals: readonly SceneGoal[],
): T[] {
  const families = goalFamilies(filter, goals);
  return techniques.filter(
    (t) =>
      (filter.category === null || t.categoryName === filter.category) &&
      (filter.tier === 'All' || t.difficultyTier === filter.tier) &&
      (families === null || families.has(t.lensName)),
  );
}

/** Grouped by lens group, in the service's order, only without a category and Scene Mode off. */
export function groupStage<T extends Technique>(
  shown: readonly T[],
  filter: StageFilter,
  groups: readonly LensGroup[],
): { group: LensGroup; techniques: T[] }[] | null {
  if (filter.category !== null || filter.sceneMode) return null;
  return groups
    .map((group) => {
      const names = new Set(group.categories.map((c) => c.name));
      return { group, techniques: shown.filter((t) => names.has(t.categoryName)) };
    })
    .filter((entry) => entry.techniques.length > 0);
}

/** The tier a stage opens on: Beginner when it has any, else All. */
export function openingTier(techniques: readonly Technique[]): Tier {
  return techniques.some((t) => t.difficultyTier === 'Beginner') ? 'Beginner' : 'All';
}

/** The count beside a tier pill: the service's total when it gave one, else counted. */
export function tierCount(
  tier: Tier,
  techniques: readonly Technique[],
  totals: Readonly<Record<string, number>>,
): number {
  const given = totals[tier];
  if (typeof given === 'number' && Number.isFinite(given)) return given;
  return tier === 'All'
    ? techniques.length
    : techniques.filter((t) => t.difficultyTier === tier).length;
}

export type EmptyText =
  | { kind: 'tier'; text: string; offer: { tier: Tier; count: number } | null }
  | { kind: 'plain'; text: string };

/**
 * What an empty result says. When a tier hides everything the button offers the first tier
 * that would show something now, with the count it would show.
 */
export function emptyText(
  techniques: readonly Technique[],
  filter: StageFilter,
  goals: readonly SceneGoal[],
): EmptyText {
  if (filter.tier === 'All' || techniques.length === 0) {
    return { kind: 'plain', text: 'No techniques found for this filter.' };
  }
  const text = `No ${filter.tier} techniques in this category.`;
  for (const tier of TIERS.slice(1)) {
    if (tier === filter.tier) continue;
    const count = filterStage(techniques, { ...filter, tier }, goals).length;
    if (count > 0) return { kind: 'tier', text, offer: { tier, count } };
  }
  return { kind: 'tier', text, offer: null };
}

/** "12 techniques in Irony · Beginner · Scene Mode". */
export function stageSummary(count: number, filter: StageFilter): string {
  let text = `${count} ${count === 1 ? 'technique' : 'techniques'}`;
  if (filter.category) text += ` in ${filter.category}`;
  if (filter.tier !== 'All') text += ` · ${filter.tier}`;
  if (filter.sceneMode && filter.goals.length > 0) text += ' · Scene Mode';
  return text;
}

/** The category named in the address, when the stage has it; anything else is ignored. */
export function knownCategory(name: string | null, groups: readonly LensGroup[]): string | null {
  if (!name) return null;
  return groups.some((g) => g.categories.some((c) => c.name === name)) ? name : null;
}
