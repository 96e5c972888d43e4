// The interface's version and what changed in it; the host carries the same number in its
// fixed configuration.
export const APP_VERSION = '1.5.19';
export const PRODUCT_NAME = 'Quillory';
export const PRODUCT_LINE = 'The complete database of narrative technique.';

/** Shown once per version in the what's-new notice, in this order. */
export const WHATS_NEW: readonly string[] = [
  'Micro Revision. Lock your cursor and revise one sentence at a time, without wandering the document.',
  'Senses. Five new waveforms (sight, sound, smell, taste, touch) show sensory density across your story, beat by beat.',
  'Pressure tracker. A new waveform overlay showing how much narrative weight each scene places on your characters.',
];
