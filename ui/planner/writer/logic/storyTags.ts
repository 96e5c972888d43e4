// Story tags: a span around a passage of prose naming the record it marks (a question, plant,
// motivation, fact, backstory or knowledge item), and the records a tag makes, in the shapes
// the engines keep.
import type {
  CharacterNoteEntry,
  KnowledgeItem,
  MotivationEntry,
  PlantPayoff,
  StoryQuestion,
} from '../../model';

export type StoryTagType = 'sq' | 'motivation' | 'plant' | 'fact' | 'backstory' | 'knowledge';

export interface StoryTag {
  type: StoryTagType;
  id: string;
  label: string;
  colour: string;
}

/** Time in milliseconds, "-", and `length` random base 36 characters. */
export function timedId(now: number, length: number, random: () => number = Math.random): string {
  let tail = '';
  while (tail.length < length) tail += Math.floor(random() * 36).toString(36);
  return `${now}-${tail}`;
}

/** The span that marks a passage, empty: the caller moves the passage into it. */
export function tagElement(doc: Document, tag: StoryTag, now: number): HTMLSpanElement {
  const span = doc.createElement('span');
  span.className = `beat-marker bm-${tag.type}`;
  span.setAttribute('data-bm-type', tag.type);
  span.setAttribute('data-bm-id', tag.id);
  span.setAttribute('data-bm-label', tag.label);
  span.setAttribute('data-bm-color', /^#[0-9a-f]{6}$/i.test(tag.colour) ? tag.colour : '#64748b');
  span.setAttribute('data-bm-iid', `bm-${timedId(now, 4)}`);
  return span;
}

/**
 * Wraps exactly the range's content in the tag; returns the tag, or null when the range
 * cannot become one element (it begins and ends inside different elements) or is empty.
 */
export function wrapRange(range: Range, tag: HTMLSpanElement): HTMLSpanElement | null {
  if (range.collapsed || range.toString().trim() === '') return null;
  try {
    range.surroundContents(tag);
    return tag;
  } catch {
    return null;
  }
}

/** A tag taken away, its text staying where it was. */
export function removeTag(tag: Element): void {
  const parent = tag.parentNode;
  if (!parent) return;
  while (tag.firstChild) parent.insertBefore(tag.firstChild, tag);
  parent.removeChild(tag);
  parent.normalize();
}

/** "Ann Marie" → "char-ann-marie": the id a motivation tag carries. */
export function characterTagId(name: string): string {
  return `char-${name.toLowerCase().replace(/\s+/g, '-')}`;
}

/** A question's label in the menu: its text cut to 70 characters. */
export function shortLabel(text: string, length = 70): string {
  return text.length > length ? `${text.slice(0, length)}…` : text;
}

export interface BeatPlace {
  slot: number;
  /** The beat card's index, or null for the scene card. */
  stack: number | null;
  boardId: string;
}

export function newStoryQuestion(
  text: string,
  type: string,
  at: BeatPlace,
  now: number,
): StoryQuestion {
  return {
    id: `sq-${timedId(now, 5)}`,
    text: text.trim(),
    type,
    status: 'open',
    raisedAt: at.slot,
    answeredAt: null,
    stages: [],
    stackIdx: at.stack,
    notes: '',
    plannerIds: [at.boardId],
  };
}

export function newPlant(name: string, type: string, at: BeatPlace, now: number): PlantPayoff {
  return {
    id: `pp-${timedId(now, 5)}`,
    name: name.trim(),
    type,
    status: 'open',
    plantedAt: at.slot,
    payoffAt: null,
    appearances: [],
    stackIdx: at.stack,
    notes: '',
    plannerIds: [at.boardId],
  };
}

/** A knowledge item from tagged text: its name the text cut to 60 characters. */
export function newKnowledgeItem(
  text: string,
  type: string,
  at: BeatPlace,
  now: number,
): KnowledgeItem {
  const whole = text.trim();
  return {
    id: `kn-${timedId(now, 5)}`,
    name: whole.length > 60 ? `${whole.slice(0, 60)}…` : whole,
    type,
    status: 'open',
    raisedAt: at.slot,
    stages: [at.slot],
    resolvedAt: null,
    stackIdx: at.stack,
    notes: whole,
  };
}

export function newMotivation(type: string, text: string, now: number): MotivationEntry {
  return { id: timedId(now, 5), type, text: text.trim() };
}

export function newCharacterNote(
  category: string,
  text: string,
  slot: number,
  now: number,
): CharacterNoteEntry {
  return { id: timedId(now, 5), category, text: text.trim(), sceneRefs: [slot] };
}

/** A character's list in a name-keyed map with one entry added, without mutation. */
export function withEntry<T>(
  map: Readonly<Record<string, T[]>> | null | undefined,
  name: string,
  entry: T,
): Record<string, T[]> {
  const copy: Record<string, T[]> = {};
  for (const key of Object.keys(map ?? {})) {
    Object.defineProperty(copy, key, {
      value: map![key],
      enumerable: true,
      writable: true,
      configurable: true,
    });
  }
  const own =
    Object.prototype.hasOwnProperty.call(copy, name) && Array.isArray(copy[name]) ? copy[name] : [];
  Object.defineProperty(copy, name, {
    value: [...own, entry],
    enumerable: true,
    writable: true,
    configurable: true,
  });
  return copy;
}

/** Whether a question touches the slot: raised, answered or staged there, and not dropped. */
export function questionTouches(question: StoryQuestion, slot: number): boolean {
  if (question.status === 'dropped') return false;
  return (
    question.raisedAt === slot ||
    question.answeredAt === slot ||
    (Array.isArray(question.stages) && question.stages.includes(slot))
  );
}

/** Whether a plant touches the slot: planted, paid off or appearing there, and not dropped. */
export function plantTouches(plant: PlantPayoff, slot: number): boolean {
  if (plant.status === 'dropped') return false;
  return (
    plant.plantedAt === slot ||
    plant.payoffAt === slot ||
    (Array.isArray(plant.appearances) && plant.appearances.includes(slot))
  );
}
