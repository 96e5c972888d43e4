// The card lists the drawer and the search show, worked out from the board, the favourites
// stores and the built-in card types. Pure: the components resolve the ids to cards.
import {
  BLANK_SCENE_CARD_ID,
  BUILT_IN_CARDS,
  STARTER_CARD_IDS,
  isPsychId,
  isTechniqueId,
  psychCardId,
} from '../../model';
import type { CardId, PlannerBoard, PlannerCard } from '../../model';

/** A card used on the board, with the slot it first appears in (as scene card or beat). */
export interface ArcEntry {
  id: CardId;
  slot: number;
  /** "↳ " and the title of the scene the card sits in. */
  caption: string;
}

function sceneTitle(board: PlannerBoard, slot: number): string {
  const title = board.titles?.[slot]?.trim();
  return title ? title : `Scene ${slot + 1}`;
}

/**
 * Every distinct technique and psych card on the board, in board order (each slot's scene card,
 * then its beats). Built-in card types are tools, not cards of the writer's arc.
 */
export function arcEntries(board: PlannerBoard): ArcEntry[] {
  const seen = new Set<CardId>();
  const entries: ArcEntry[] = [];
  const visit = (id: CardId | null | undefined, slot: number) => {
    if (typeof id !== 'number' || seen.has(id) || !(isTechniqueId(id) || isPsychId(id))) return;
    seen.add(id);
    entries.push({ id, slot, caption: `↳ ${sceneTitle(board, slot)}` });
  };
  board.slotIds.forEach((id, slot) => {
    visit(id, slot);
    for (const beat of board.slotStacks?.[slot] ?? []) visit(beat, slot);
  });
  return entries;
}

/** A saved card: its planner card id, and the key its favourites store holds it under. */
export interface SavedCard {
  id: CardId;
  key: number | string;
  psych: boolean;
}

/** A store key as a catalogue id: a non-negative integer, or its decimal text. */
function catalogueId(key: unknown): number | null {
  if (typeof key === 'number') return Number.isInteger(key) && key >= 0 ? key : null;
  if (typeof key === 'string' && /^\d{1,15}$/.test(key)) return Number(key);
  return null;
}

/**
 * The saved technique cards, then the saved psych cards, as planner card ids. Both stores hold
 * the service's own ids; a psych card becomes its planner id so the two can share one order.
 */
export function savedCards(
  techniqueKeys: readonly (number | string)[],
  psychKeys: readonly (number | string)[],
): SavedCard[] {
  const cards: SavedCard[] = [];
  const seen = new Set<CardId>();
  const add = (key: number | string, id: CardId | null, psych: boolean) => {
    if (id === null || seen.has(id)) return;
    seen.add(id);
    cards.push({ id, key, psych });
  };
  for (const key of techniqueKeys) {
    const id = catalogueId(key);
    add(key, id !== null && isTechniqueId(id) ? id : null, false);
  }
  for (const key of psychKeys) {
    const id = catalogueId(key);
    const cardId = id === null ? null : psychCardId(id);
    add(key, cardId !== null && isPsychId(cardId) ? cardId : null, true);
  }
  return cards;
}

/** The starter card types a search offers besides the blank scene card, in starter-bar order. */
const TOOL_CARDS: readonly PlannerCard[] = STARTER_CARD_IDS.filter(
  (id) => id !== BLANK_SCENE_CARD_ID,
).flatMap((id) => BUILT_IN_CARDS.filter((card) => card.id === id));

/** Tool cards whose names contain the text, ignoring case; none for blank text. */
export function matchToolCards(text: string): PlannerCard[] {
  const needle = text.trim().toLowerCase();
  if (needle === '') return [];
  return TOOL_CARDS.filter((card) => card.name.toLowerCase().includes(needle));
}
