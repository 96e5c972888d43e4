// The project document and the outer shapes of the project-wide records that hold slot references.
import type { MotivationEntry, PerBeat, PerSlot, PhotoRecord, PlannerBoard } from './boardTypes';

/**
 * Fields common to the three story trackers. Slot fields hold slot indices of the shown board;
 * a non-null `stackIdx` places the record on that beat of the slot named by its anchor field.
 */
interface TrackerRecord {
  id: string;
  type: string;
  status: string;
  stackIdx: number | null;
  charNames?: string[] | null;
  notes: string;
  [field: string]: unknown;
}

export interface StoryQuestion extends TrackerRecord {
  text: string;
  raisedAt: number | null;
  answeredAt: number | null;
  stages: number[];
  plannerIds?: string[];
}

export interface PlantPayoff extends TrackerRecord {
  name: string;
  plantedAt: number | null;
  payoffAt: number | null;
  appearances: number[];
  plannerIds?: string[];
}

export interface KnowledgeItem extends TrackerRecord {
  name: string;
  raisedAt: number | null;
  resolvedAt: number | null;
  stages: number[];
  corrects?: string | null;
}

/** A character fact or backstory entry. */
export interface CharacterNoteEntry {
  id: string;
  category: string;
  text: string;
  date?: string | null;
  ageAtEvent?: number | null;
  sceneRefs?: number[];
  [field: string]: unknown;
}

export interface LocationEntry {
  id: string;
  field: string;
  text: string;
  date?: string | null;
  sceneRefs?: number[];
  [field: string]: unknown;
}

export interface LocationProfile {
  notes: string;
  photo: string | null;
  entries: LocationEntry[];
}

export interface CmmState {
  groups: unknown[];
  links: unknown[];
  focusItems?: unknown[];
  [field: string]: unknown;
}

export interface CharRelTree {
  relationships: unknown[];
  charTitles: Record<string, unknown>;
  nodePositions: Record<string, unknown>;
  clusters: unknown[];
  [field: string]: unknown;
}

/** The engines' project-wide records, as carried in the document. */
export interface ProjectRecords {
  charProfiles: Record<string, MotivationEntry[]>;
  charNotes: Record<string, string>;
  locationProfiles: Record<string, LocationProfile>;
  charColors: Record<string, string>;
  storyQuestions: StoryQuestion[];
  plantPayoffs: PlantPayoff[];
  cmmState: CmmState;
  charRelTree: CharRelTree;
  charPhotos: Record<string, string>;
  snapshots: unknown[];
  customTemplates: unknown[];
  chapterActMap: Record<string, string>;
  storyDateZones: unknown[];
  knowledgeItems: KnowledgeItem[];
  charBios: Record<string, Record<string, unknown>>;
  charFacts: Record<string, CharacterNoteEntry[]>;
  charBackstory: Record<string, CharacterNoteEntry[]>;
  extraChars: string[];
  extraLocations: string[];
}

/** The records whose fields hold slot indices that must follow their cards. */
export type SlotReferenceRecords = Pick<
  ProjectRecords,
  | 'storyQuestions'
  | 'plantPayoffs'
  | 'knowledgeItems'
  | 'charProfiles'
  | 'charFacts'
  | 'charBackstory'
  | 'locationProfiles'
>;

export interface CollaboratorRecord {
  name: string;
  createdAt: string;
  sessionNotes?: string;
  [field: string]: unknown;
}

/** The `.qlry` document, fields in the order they are written. */
export interface PlannerProject {
  version: number;
  savedAt: string;
  planners: PlannerBoard[];
  activeId: string;
  charProfiles: Record<string, MotivationEntry[]>;
  charNotes: Record<string, string>;
  locationProfiles: Record<string, LocationProfile>;
  charColors: Record<string, string>;
  storyQuestions: StoryQuestion[];
  plantPayoffs: PlantPayoff[];
  cmmState: CmmState;
  charRelTree: CharRelTree;
  charPhotos: Record<string, string>;
  slotPhotos: PerSlot<PhotoRecord>;
  stackPhotos: PerBeat<PhotoRecord>;
  beatSnapshots: Record<string, unknown[]>;
  snapshots: unknown[];
  customTemplates: unknown[];
  chapterActMap: Record<string, string>;
  slotActTags: PerSlot<string>;
  stackActTags: PerBeat<string>;
  storyDateZones: unknown[];
  knowledgeItems: KnowledgeItem[];
  charBios: Record<string, Record<string, unknown>>;
  charFacts: Record<string, CharacterNoteEntry[]>;
  charBackstory: Record<string, CharacterNoteEntry[]>;
  extraChars: string[];
  extraLocations: string[];
  collaborator?: CollaboratorRecord;
  baseSnapshot?: Record<string, unknown>;
}

/** The stored {planners, activeId} that keeps the open project between visits. */
export interface PlannerRegistry {
  planners: PlannerBoard[];
  activeId: string;
}

/** The character list order kept in working storage only. */
export interface CharacterOrder {
  mode: 'alpha' | 'manual';
  zones: { main: string[]; secondary: string[]; extras: string[] };
}
