// Menu events that belong to planner features built on top of this page (exports, engines,
// templates, writing aids, the tour…). Each feature registers its handler here when it lands;
// until then the event is routed here and deliberately does nothing.

export type PlannerFeature =
  | 'import'
  | 'save-collab'
  | 'merge'
  | 'export'
  | 'story-bible'
  | 'tour'
  | 'history'
  | 'templates'
  | 'template-save'
  | 'probe-search'
  | 'word-count'
  | 'notes'
  | 'sprint-timer'
  | 'starter-bar'
  | 'compact-cards'
  | 'waveform'
  | 'quick-add'
  | 'add-beat'
  | 'add-track'
  | 'open-character'
  | 'side-panel'
  | 'motivation-matrix';

export type FeatureHandler = (detail?: string) => void;

const handlers = new Map<PlannerFeature, FeatureHandler>();

/** A feature takes over its menu events; returns the function that hands them back. */
export function registerPlannerFeature(
  feature: PlannerFeature,
  handler: FeatureHandler,
): () => void {
  handlers.set(feature, handler);
  return () => {
    if (handlers.get(feature) === handler) handlers.delete(feature);
  };
}

/** Hand a menu event to the feature that owns it, when that feature is present. */
export function requestLaterFeature(feature: PlannerFeature, detail?: string): boolean {
  const handler = handlers.get(feature);
  if (!handler) return false;
  handler(detail);
  return true;
}

/** True once a feature has registered; the page leaves its controls inactive until then. */
export function hasLaterFeature(feature: PlannerFeature): boolean {
  return handlers.has(feature);
}
