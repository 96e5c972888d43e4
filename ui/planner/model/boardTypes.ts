// The shape of one planner board: identity, board-level fields and the slot- and beat-aligned arrays.

/** A card id: positive = technique card, -1 … -10 = built-in card type, below -100000 = psych card. */
export type CardId = number;

export type SceneStatus = 'draft' | 'progress' | 'done' | 'revising';
export type CardMode = 'writing' | 'research';
export type Pacing = 'Acceleration' | 'Static' | 'Deceleration';
export type CognitiveLoad = 'High' | 'Medium' | 'Low';
export type WritingStyle = 'book' | 'script';

export type PhotoSubtitle =
  | 'Character'
  | 'Costume'
  | 'Creature'
  | 'Inspiration'
  | 'Location'
  | 'Object'
  | 'Symbol'
  | 'Technology';

/** A photo attached to a scene or beat card. */
export interface PhotoRecord {
  dataUrl: string;
  cropX: number;
  cropY: number;
  scale: number;
  subtitle: PhotoSubtitle | null;
}

/** A note pinned to a slot (and optionally a beat of it). */
export interface StickyNote {
  id: string;
  text: string;
  color: string;
  category: string | null;
  chars: string[];
  done: boolean;
  createdAt: number;
  slotIndex: number;
  stackPos: number | null;
}

/** A day/time marker standing before a scene card (no `stackPos`) or before a beat card. */
export interface StoryMarker {
  id: string;
  label: string;
  color: string;
  position: number;
  stackPos?: number;
}

export interface ScenePurpose {
  goal: string | null;
  conflict: string | null;
  outcome: string | null;
}

/** Per-slot overrides of the scene card's Speed, Weight and Tension. */
export interface SlotSwt {
  s?: Pacing | null;
  w?: CognitiveLoad | null;
  t?: number | null;
}

/** A motivation entry (also used for a slot's scene-level motivations). */
export interface MotivationEntry {
  id: string;
  type: string;
  text: string;
  date?: string | null;
  ageAtEvent?: number | null;
  sceneRefs?: number[];
  [field: string]: unknown;
}

/** A beat's address inside a chapter's beat order. */
export interface ChapterBeatRef {
  slotIdx: number;
  stackIdx: number;
}

/** Per-slot array: element i belongs to slot i. */
export type PerSlot<T> = (T | null)[];
/** Per-beat array: per slot, null (no beats) or one element per beat card of that slot. */
export type PerBeat<T> = ((T | null)[] | null)[];

export interface PlannerBoard {
  id: string;
  name: string;
  slotIds: PerSlot<CardId>;
  actMarkers?: number[] | null;
  actLabels?: string[] | null;
  plannerNotes?: string | null;
  stickyNotes?: StickyNote[] | null;
  guideCurve?: number[] | null;
  chapterSlotOrder?: Record<string, number[]> | null;
  chapterBeatOrder?: Record<string, ChapterBeatRef[]> | null;
  chapterOrder?: string[] | null;
  chapterColorMap?: Record<string, string> | null;
  actZones?: string[] | null;
  actZoneBoundaries?: number[] | null;
  storyMarkers?: StoryMarker[] | null;
  targetWordCount?: number | null;
  writingStyle?: WritingStyle | null;

  notes?: PerSlot<string> | null;
  titles?: PerSlot<string> | null;
  statuses?: PerSlot<SceneStatus> | null;
  slotSynopses?: PerSlot<string> | null;
  slotModes?: CardMode[] | null;
  beatDescs?: PerSlot<string> | null;
  sceneColors?: PerSlot<string> | null;
  scenePurposes?: PerSlot<ScenePurpose> | null;
  sceneChars?: PerSlot<string[]> | null;
  slotPovChars?: PerSlot<string> | null;
  slotLocations?: PerSlot<string> | null;
  slotCharMotivations?: PerSlot<Record<string, MotivationEntry[]>> | null;
  chapterTitles?: PerSlot<string> | null;
  slotChapterTags?: PerSlot<string> | null;
  slotActTags?: PerSlot<string> | null;
  slotWordCounts?: PerSlot<number> | null;
  slotPhotos?: PerSlot<PhotoRecord> | null;
  slotSwt?: PerSlot<SlotSwt> | null;
  slotDates?: PerSlot<string> | null;
  slotDateValues?: PerSlot<string> | null;

  slotStacks?: PerBeat<CardId> | null;
  stackTitles?: PerBeat<string> | null;
  stackNotes?: PerBeat<string> | null;
  stackStatuses?: PerBeat<SceneStatus> | null;
  stackChars?: PerBeat<string[]> | null;
  stackColors?: PerBeat<string> | null;
  stackPhotos?: PerBeat<PhotoRecord> | null;
  stackPovChars?: PerBeat<string> | null;
  stackLocations?: PerBeat<string> | null;
  stackModes?: PerBeat<CardMode> | null;
  stackWordCounts?: PerBeat<number> | null;
  stackChapterTags?: PerBeat<string> | null;
  stackChapterExclude?: PerBeat<true> | null;
  stackActTags?: PerBeat<string> | null;
  stackDateValues?: PerBeat<string> | null;
}

/** Names of the board's per-slot arrays. */
export type SlotArrayField =
  | 'slotIds'
  | 'notes'
  | 'titles'
  | 'statuses'
  | 'slotSynopses'
  | 'slotModes'
  | 'beatDescs'
  | 'sceneColors'
  | 'scenePurposes'
  | 'sceneChars'
  | 'slotPovChars'
  | 'slotLocations'
  | 'slotCharMotivations'
  | 'chapterTitles'
  | 'slotChapterTags'
  | 'slotActTags'
  | 'slotWordCounts'
  | 'slotPhotos'
  | 'slotSwt'
  | 'slotDates'
  | 'slotDateValues';

/** Names of the board's per-beat arrays. */
export type BeatArrayField =
  | 'slotStacks'
  | 'stackTitles'
  | 'stackNotes'
  | 'stackStatuses'
  | 'stackChars'
  | 'stackColors'
  | 'stackPhotos'
  | 'stackPovChars'
  | 'stackLocations'
  | 'stackModes'
  | 'stackWordCounts'
  | 'stackChapterTags'
  | 'stackChapterExclude'
  | 'stackActTags'
  | 'stackDateValues';
