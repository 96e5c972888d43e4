// How the Favourites page lays out hearted techniques: groups of one category within one stage,
// in stage order, packed into rows of at most five cards.
import { stageRank } from './catalogue';

export const ROW_CARDS = 5;

export interface FavouriteGroup<T> {
  category: string;
  stage: string;
  cards: T[];
}

/**
 * Groups in favourites order, then sorted by stage and category name. A category spans stages
 * in the catalogue, so a group is one category within one stage: its stage heading stays true.
 */
export function groupFavourites<T extends { categoryName: string; storyStage: string }>(
  records: readonly T[],
): FavouriteGroup<T>[] {
  const groups = new Map<string, FavouriteGroup<T>>();
  for (const record of records) {
    const key = JSON.stringify([record.storyStage, record.categoryName]);
    let group = groups.get(key);
    if (!group) {
      group = { category: record.categoryName, stage: record.storyStage, cards: [] };
      groups.set(key, group);
    }
    group.cards.push(record);
  }
  return [...groups.values()].sort(
    (a, b) => stageRank(a.stage) - stageRank(b.stage) || a.category.localeCompare(b.category),
  );
}

/**
 * Rows of groups: a group of more than five cards has a row of its own; otherwise a row takes,
 * from the following groups of the same stage, every one that still fits in five cards.
 */
export function packRows<T>(groups: readonly FavouriteGroup<T>[]): FavouriteGroup<T>[][] {
  const used = new Set<number>();
  const rows: FavouriteGroup<T>[][] = [];
  groups.forEach((group, i) => {
    if (used.has(i)) return;
    used.add(i);
    const row = [group];
    rows.push(row);
    if (group.cards.length > ROW_CARDS) return;
    let size = group.cards.length;
    for (let j = i + 1; j < groups.length; j++) {
      const other = groups[j];
      if (other.stage !== group.stage) break;
      if (used.has(j) || other.cards.length > ROW_CARDS) continue;
      if (size + other.cards.length > ROW_CARDS) continue;
      row.push(other);
      used.add(j);
      size += other.cards.length;
    }
  });
  return rows;
}
