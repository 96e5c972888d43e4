// What the drawer keeps in local storage: the writer's order of saved cards, as one JSON array
// of planner card ids.
import type { CardId } from '../../model';
import { FAV_ORDER_KEY, QUOTA_EXCEEDED_EVENT } from '../../workspace';
import { readStorageJson, writeStorageJson } from '../../../platform/storage';

function isCardId(value: unknown): value is CardId {
  return typeof value === 'number' && Number.isInteger(value);
}

/** The stored order; anything but an array of integers reads as no order. */
export function readFavouriteOrder(): CardId[] {
  const stored = readStorageJson(FAV_ORDER_KEY);
  if (!Array.isArray(stored)) return [];
  return [...new Set(stored.filter(isCardId))];
}

/** A full store is reported like every other working-storage write; other failures are ignored. */
export function writeFavouriteOrder(order: readonly CardId[]): void {
  if (writeStorageJson(FAV_ORDER_KEY, order) === 'quota-exceeded') {
    window.dispatchEvent(new CustomEvent(QUOTA_EXCEEDED_EVENT));
  }
}
