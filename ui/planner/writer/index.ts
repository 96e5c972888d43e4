// The beat writer: the prose editor of one beat, opened from a card and closed with its prose
// committed. Later features (Document Mode, the prose checks) reuse its sanitiser and rules.
export { BeatWriterLayer } from './BeatWriterLayer';
export { closeBeatWriter, openBeatWriter } from './session';
export { beatOrder, beatRequest, beatTitle, writableBeat } from './plannerLink';
export type { BeatAddress, BeatWriterRequest } from './plannerLink';
export { filterPastedHtml, sanitizeProse } from '../../platform/safeHtml';
export type { BeatSnapshot } from './logic/snapshots';
export type { WritingSettings } from './logic/settings';
export {
  DEFAULT_WRITING_SETTINGS,
  WRITING_SETTINGS_KEY,
  readWritingSettings,
} from './logic/settings';
