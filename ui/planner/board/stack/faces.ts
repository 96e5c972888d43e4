// What a card face shows, read from the board's arrays: kept apart from the components so the
// faces stay simple and the reading is tested once.
import type { CardId, PlannerBoard, PlannerCard } from '../../model';
import { builtInCardName } from '../../model';
import { plainText } from '../logic';
import { cardColour } from '../../../library';

export interface FaceColour {
  /** A stripe along the card's top edge. */
  accent: string | null;
  /** A tint over the whole card. */
  fill: string | null;
}

export interface CardFace {
  cardId: CardId | null;
  name: string;
  lens: string;
  title: string;
  text: string;
  status: string | null;
  characters: string[];
  location: string | null;
  colour: FaceColour;
}

const NEUTRAL_LENS = '#94a3b8';

const STATUS_LABELS: Record<string, string> = {
  draft: 'Draft',
  progress: 'In progress',
  done: 'Done',
  revising: 'Revising',
};

export function statusLabel(status: unknown): string | null {
  return typeof status === 'string' ? (STATUS_LABELS[status] ?? null) : null;
}

/** A stored scene colour: "accent:#hex", "fill:#hex", or a bare colour (an accent). */
export function faceColour(value: unknown): FaceColour {
  if (typeof value !== 'string' || value === '') return { accent: null, fill: null };
  if (value.startsWith('fill:')) return { accent: null, fill: value.slice(5) };
  return { accent: value.replace(/^accent:/, ''), fill: null };
}

function cardName(id: CardId | null, card: PlannerCard | undefined): string {
  if (id === null) return '';
  return card?.name ?? builtInCardName(id) ?? `Card #${id}`;
}

function strings(value: unknown): string[] {
  return Array.isArray(value)
    ? value.filter((v): v is string => typeof v === 'string' && v !== '')
    : [];
}

function text(value: unknown): string | null {
  return typeof value === 'string' && value !== '' ? value : null;
}

type CardLookup = (id: CardId) => PlannerCard | undefined;

/** The face of the scene card in `slot`. */
export function sceneFace(board: PlannerBoard, slot: number, lookup: CardLookup): CardFace {
  const id = board.slotIds[slot] ?? null;
  const card = id === null ? undefined : lookup(id);
  const synopsis = plainText(board.slotSynopses?.[slot]);
  return {
    cardId: id,
    name: cardName(id, card),
    lens: card ? cardColour(card) : NEUTRAL_LENS,
    title: text(board.titles?.[slot]) ?? '',
    text: synopsis || plainText(board.notes?.[slot]),
    status: statusLabel(board.statuses?.[slot]),
    characters: strings(board.sceneChars?.[slot]),
    location: text(board.slotLocations?.[slot]),
    colour: faceColour(board.sceneColors?.[slot]),
  };
}

/** The face of beat `beat` of the stack in `slot`. */
export function beatFace(
  board: PlannerBoard,
  slot: number,
  beat: number,
  lookup: CardLookup,
): CardFace & { excluded: boolean } {
  const id = board.slotStacks?.[slot]?.[beat] ?? null;
  const card = id === null ? undefined : lookup(id);
  return {
    cardId: id,
    name: cardName(id, card),
    lens: card ? cardColour(card) : NEUTRAL_LENS,
    title: text(board.stackTitles?.[slot]?.[beat]) ?? '',
    text: plainText(board.stackNotes?.[slot]?.[beat]),
    status: statusLabel(board.stackStatuses?.[slot]?.[beat]),
    characters: strings(board.stackChars?.[slot]?.[beat]),
    location: text(board.stackLocations?.[slot]?.[beat]),
    colour: faceColour(board.stackColors?.[slot]?.[beat]),
    excluded: board.stackChapterExclude?.[slot]?.[beat] === true,
  };
}

/**
 * Two faces that show the same thing. Faces are read afresh on every render of a lane, so cards
 * compare them by content to skip drawing again what has not changed.
 */
export function sameFace(a: CardFace, b: CardFace): boolean {
  return (
    a === b ||
    (a.cardId === b.cardId &&
      a.name === b.name &&
      a.lens === b.lens &&
      a.title === b.title &&
      a.text === b.text &&
      a.status === b.status &&
      a.location === b.location &&
      a.colour.accent === b.colour.accent &&
      a.colour.fill === b.colour.fill &&
      a.characters.length === b.characters.length &&
      a.characters.every((name, i) => name === b.characters[i]) &&
      (a as { excluded?: boolean }).excluded === (b as { excluded?: boolean }).excluded)
  );
}

/** Template guidance waiting in an empty cell. */
export function guidanceOf(board: PlannerBoard, slot: number): string {
  return plainText(board.beatDescs?.[slot]);
}
