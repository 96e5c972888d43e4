// The writer's own order of saved cards in the drawer. Technique and psych favourites live in
// two stores that only know when each card was added; the drawer keeps one list of planner card
// ids (techniques positive, psych cards as their negative planner ids, so the two id ranges can
// never collide) and lays the favourites out in that order.
import type { CardId } from '../../model';

/** Where a dragged card lands relative to the card it is dropped on. */
export type DropSide = 'before' | 'after';

/**
 * The favourites in the writer's order: ids the stored order knows come first, in that order;
 * favourites saved since (not in the order yet) follow in the order they were saved. Ids in the
 * stored order that are no longer favourites are left out.
 */
export function orderFavourites(favourites: readonly CardId[], order: readonly CardId[]): CardId[] {
  const saved = new Set(favourites);
  const placed = order.filter((id) => saved.has(id));
  const known = new Set(placed);
  return [...new Set([...placed, ...favourites.filter((id) => !known.has(id))])];
}

/**
 * `list` with `dragged` moved next to `target`, on `side` of it. Unchanged when either id is
 * missing or the card is dropped on itself.
 */
export function moveFavourite(
  list: readonly CardId[],
  dragged: CardId,
  target: CardId,
  side: DropSide,
): CardId[] {
  if (dragged === target || !list.includes(dragged) || !list.includes(target)) return [...list];
  const rest = list.filter((id) => id !== dragged);
  const at = rest.indexOf(target) + (side === 'after' ? 1 : 0);
  return [...rest.slice(0, at), dragged, ...rest.slice(at)];
}
