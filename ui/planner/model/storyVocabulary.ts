// The story engines' vocabularies: the kinds of motivation, fact, backstory, story question,
// plant and knowledge item, each with its label and colour. Every feature that names or
// colours one of these (the engines' panels, cards, the writer's story tags) reads them here.

export interface VocabularyEntry {
  key: string;
  label: string;
  colour: string;
}

export interface MotivationType extends VocabularyEntry {
  description: string;
}

const entries = (rows: Array<[string, string, string]>): VocabularyEntry[] =>
  rows.map(([key, label, colour]) => ({ key, label, colour }));

export const MOTIVATION_TYPES: readonly MotivationType[] = [
  ['what', 'Wants', 'What they want', '#f59e0b'],
  ['need', 'Needs', 'What they lack', '#0ea5e9'],
  ['fear', 'Fears', 'What they avoid', '#ef4444'],
  ['lie', 'Lies', 'The false belief shaping decisions', '#8b5cf6'],
  ['ghosts', 'Ghosts', 'Secrets from the past', '#94a3b8'],
  ['strategy', 'Strategies', 'What they do to get what they want', '#10b981'],
  ['stakes', 'Stakes', 'What is at stake if they win/lose', '#f97316'],
  ['threshold', 'Thresholds', 'What needs to happen to create change', '#6366f1'],
  ['facing-lie', 'Facing the Lie', 'Confronting their false belief', '#a855f7'],
  ['trajectory', 'Trajectory', 'Who they become over time', '#14b8a6'],
].map(([key, label, description, colour]) => ({ key, label, description, colour }));

export const FACT_CATEGORIES = entries([
  ['beliefs', 'Beliefs', '#8b5cf6'],
  ['events', 'Events', '#0ea5e9'],
  ['experiences', 'Experiences', '#10b981'],
  ['habits', 'Habits', '#6366f1'],
  ['health', 'Health', '#ef4444'],
  ['knowledge', 'Knowledge/Lack of', '#f59e0b'],
  ['mistakes', 'Mistakes', '#f97316'],
  ['personality', 'Personality', '#ec4899'],
  ['preferences', 'Preferences', '#14b8a6'],
  ['relationships', 'Relationships', '#3b82f6'],
  ['secrets', 'Secrets', '#dc2626'],
  ['skills', 'Skills', '#84cc16'],
  ['witnessed', 'Witnessed', '#94a3b8'],
]);
export const DEFAULT_FACT_CATEGORY = 'personality';

export const BACKSTORY_CATEGORIES = entries([
  ['childhood', 'Childhood/Upbringing', '#f59e0b'],
  ['education', 'Education', '#6366f1'],
  ['expectations', 'Expectations', '#0ea5e9'],
  ['family', 'Family', '#10b981'],
  ['formative-event', 'Formative Event', '#8b5cf6'],
  ['obligations', 'Obligations', '#f97316'],
  ['past-relationship', 'Past Relationship', '#ec4899'],
  ['trauma', 'Trauma', '#ef4444'],
  ['turning-point', 'Turning Point', '#14b8a6'],
]);
export const DEFAULT_BACKSTORY_CATEGORY = 'childhood';

export const QUESTION_TYPES = entries([
  ['central', 'Central', '#f59e0b'],
  ['theme', 'Theme', '#fb7185'],
  ['subplot', 'Sub Plot', '#a78bfa'],
  ['character', 'Character', '#3b82f6'],
]);

export const PLANT_TYPES = entries([
  ['object', 'Object', '#0d9488'],
  ['phrase', 'Phrase', '#ea580c'],
  ['information', 'Information', '#3b82f6'],
  ['character', 'Character', '#8b5cf6'],
  ['symbol', 'Symbol', '#f43f5e'],
  ['event', 'Event', '#ef4444'],
  ['location', 'Location', '#10b981'],
]);

export const KNOWLEDGE_TYPES = entries([
  ['reveal', 'Reveal', '#3b82f6'],
  ['confession', 'Confession', '#ec4899'],
  ['realisation', 'Realisation', '#f59e0b'],
  ['misdirection', 'Misdirection', '#ef4444'],
  ['correction', 'Correction', '#22c55e'],
  ['reframe', 'Reframe', '#a78bfa'],
  ['foreshadowing', 'Foreshadowing', '#fb923c'],
  ['unreliable-narrator', 'Unreliable Narrator', '#64748b'],
]);

/** The entry of `key` in a vocabulary, or its first entry for a key it does not know. */
export function vocabularyEntry<T extends VocabularyEntry>(list: readonly T[], key: string): T {
  return list.find((entry) => entry.key === key) ?? list[0];
}
