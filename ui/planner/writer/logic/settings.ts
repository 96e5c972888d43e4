// The writer's typography and aids, kept between sessions under one storage key. Stored values
// are merged over the defaults field by field: a value of the wrong type or out of range never
// reaches the page (it falls back, or is clamped).

export interface WritingSettings {
  bodyFont: string;
  bodySize: number;
  h1Font: string;
  h1Size: number;
  h2Font: string;
  h2Size: number;
  lineHeight: number;
  editorZoom: number;
  smartQuotes: boolean;
  sensoryThreshold: number;
}

export const WRITING_SETTINGS_KEY = 'bw_writing_settings';

export const DEFAULT_WRITING_SETTINGS: WritingSettings = {
  bodyFont: 'Georgia, serif',
  bodySize: 15,
  h1Font: 'Georgia, serif',
  h1Size: 22,
  h2Font: 'Georgia, serif',
  h2Size: 17,
  lineHeight: 1.75,
  editorZoom: 100,
  smartQuotes: true,
  sensoryThreshold: 100,
};

export const WRITING_FONTS: ReadonlyArray<{ label: string; value: string }> = [
  { label: 'Georgia', value: 'Georgia, serif' },
  { label: 'Palatino', value: 'Palatino Linotype, Palatino, Book Antiqua, serif' },
  { label: 'Times New Roman', value: 'Times New Roman, Times, serif' },
  { label: 'Baskerville', value: 'Baskerville, Baskerville Old Face, serif' },
  { label: 'Garamond', value: 'Garamond, EB Garamond, serif' },
  { label: 'Helvetica', value: 'Helvetica Neue, Helvetica, Arial, sans-serif' },
  { label: 'Inter', value: 'Inter, system-ui, sans-serif' },
  { label: 'Courier New', value: 'Courier New, Courier, monospace' },
];

type NumericField =
  'bodySize' | 'h1Size' | 'h2Size' | 'lineHeight' | 'editorZoom' | 'sensoryThreshold';

/** Each number's range and step. */
export const SETTING_RANGES: Record<NumericField, { min: number; max: number; step: number }> = {
  bodySize: { min: 12, max: 20, step: 1 },
  h1Size: { min: 16, max: 36, step: 1 },
  h2Size: { min: 14, max: 28, step: 1 },
  lineHeight: { min: 1.3, max: 2.2, step: 0.05 },
  editorZoom: { min: 75, max: 150, step: 5 },
  sensoryThreshold: { min: 50, max: 500, step: 25 },
};

/** A number entered for `field`, clamped to its range and put on its step. */
export function clampSetting(field: NumericField, value: number): number {
  const { min, max, step } = SETTING_RANGES[field];
  if (!Number.isFinite(value)) return DEFAULT_WRITING_SETTINGS[field];
  const clamped = Math.min(max, Math.max(min, value));
  const stepped = min + Math.round((clamped - min) / step) * step;
  return Number(Math.min(max, stepped).toFixed(2));
}

const FONT_VALUES = new Set(WRITING_FONTS.map((font) => font.value));

/** Stored settings (any JSON value) as a full, valid set. */
export function readWritingSettings(stored: unknown): WritingSettings {
  const settings = { ...DEFAULT_WRITING_SETTINGS };
  if (typeof stored !== 'object' || stored === null || Array.isArray(stored)) return settings;
  const source = stored as Record<string, unknown>;
  for (const field of ['bodyFont', 'h1Font', 'h2Font'] as const) {
    const value = source[field];
    if (typeof value === 'string' && FONT_VALUES.has(value)) settings[field] = value;
  }
  for (const field of Object.keys(SETTING_RANGES) as NumericField[]) {
    const value = source[field];
    if (typeof value === 'number' && Number.isFinite(value)) {
      settings[field] = clampSetting(field, value);
    }
  }
  if (typeof source.smartQuotes === 'boolean') settings.smartQuotes = source.smartQuotes;
  return settings;
}
