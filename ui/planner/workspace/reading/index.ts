export { UnreadableFile, readDocumentFile, readDocumentText } from './documentReader';
export type { ReadProgress } from './documentReader';
