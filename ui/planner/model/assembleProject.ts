// The document's fields in their written order, assembled from boards and records: the one
// place that order lives, for both building and reading documents.
import type { PlannerBoard } from './boardTypes';
import type { PlannerProject, ProjectRecords } from './projectTypes';

export interface ProjectParts {
  savedAt: string;
  planners: PlannerBoard[];
  /** The shown board: its photos and act tags are carried at the top level too. */
  active: PlannerBoard;
  records: ProjectRecords;
  beatSnapshots: Record<string, unknown[]>;
}

export function assembleProject(parts: ProjectParts): PlannerProject {
  const { active, records } = parts;
  return {
    version: 1,
    savedAt: parts.savedAt,
    planners: parts.planners,
    activeId: active.id,
    charProfiles: records.charProfiles,
    charNotes: records.charNotes,
    locationProfiles: records.locationProfiles,
    charColors: records.charColors,
    storyQuestions: records.storyQuestions,
    plantPayoffs: records.plantPayoffs,
    cmmState: records.cmmState,
    charRelTree: records.charRelTree,
    charPhotos: records.charPhotos,
    slotPhotos: active.slotPhotos ?? [],
    stackPhotos: active.stackPhotos ?? [],
    beatSnapshots: parts.beatSnapshots,
    snapshots: records.snapshots,
    customTemplates: records.customTemplates,
    chapterActMap: records.chapterActMap,
    slotActTags: active.slotActTags ?? [],
    stackActTags: active.stackActTags ?? [],
    storyDateZones: records.storyDateZones,
    knowledgeItems: records.knowledgeItems,
    charBios: records.charBios,
    charFacts: records.charFacts,
    charBackstory: records.charBackstory,
    extraChars: records.extraChars,
    extraLocations: records.extraLocations,
  };
}
