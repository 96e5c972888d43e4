// Technique and psych card records as the library reads them from the content service. Every
// field is checked: a field of the wrong type reads as absent, never as something to render.

export interface RelatedTechnique {
  id: number;
  name: string;
}

export interface TechniqueRecord {
  id: number;
  name: string;
  techniqueNumber: string;
  categoryName: string;
  lensName: string;
  lensColor: string | null;
  definition: string;
  hookLine: string | null;
  mechFlow: string | null;
  examples: string | null;
  whenToUse: string | null;
  whenItBreaks: string | null;
  antidote: string | null;
  pacingDelta: string | null;
  cognitiveLoad: string | null;
  powerSuspense: number | null;
  powerEmpathy: number | null;
  powerLogic: number | null;
  functionalQualities: string[];
  relatedTechniques: RelatedTechnique[];
  storyStage: string;
  craftLens: string;
  difficultyTier: string | null;
}

export interface PsychRecord {
  id: number;
  cardNum: string;
  title: string;
  subtitle: string;
  thinker: string | null;
  lensName: string;
  lensColor: string | null;
  level: string;
  intensity: string;
  definition: string;
  psychChain: string;
  example: string;
  whenToUse: string[];
  whenNotToUse: string[];
  coreTension: string;
  behaviourUnderPressure: string;
  distortion: string[];
  layers: string;
  generatedBy: string[];
  generates: string[];
  powerLogic: number | null;
  powerEmpathy: number | null;
  powerSuspense: number | null;
}

type Fields = Record<string, unknown>;

function isFields(value: unknown): value is Fields {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** Only positive whole numbers name a card in a request path. */
export function isCardId(value: unknown): value is number {
  return typeof value === 'number' && Number.isSafeInteger(value) && value > 0;
}

function text(value: unknown): string {
  if (typeof value === 'string') return value;
  return typeof value === 'number' && Number.isFinite(value) ? String(value) : '';
}

function textOrNull(value: unknown): string | null {
  return typeof value === 'string' && value !== '' ? value : null;
}

function integerOrNull(value: unknown): number | null {
  return typeof value === 'number' && Number.isInteger(value) ? value : null;
}

function texts(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : [];
}

function related(value: unknown): RelatedTechnique[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((item) =>
    isFields(item) && isCardId(item.id) && typeof item.name === 'string'
      ? [{ id: item.id, name: item.name }]
      : [],
  );
}

export function readTechnique(value: unknown): TechniqueRecord | null {
  if (!isFields(value) || !isCardId(value.id)) return null;
  return {
    id: value.id,
    name: text(value.name),
    techniqueNumber: text(value.techniqueNumber),
    categoryName: text(value.categoryName),
    lensName: text(value.lensName),
    lensColor: textOrNull(value.lensColor),
    definition: text(value.definition),
    hookLine: textOrNull(value.hookLine),
    mechFlow: textOrNull(value.mechFlow),
    examples: textOrNull(value.examples),
    whenToUse: textOrNull(value.whenToUse),
    whenItBreaks: textOrNull(value.whenItBreaks),
    antidote: textOrNull(value.antidote),
    pacingDelta: textOrNull(value.pacingDelta),
    cognitiveLoad: textOrNull(value.cognitiveLoad),
    powerSuspense: integerOrNull(value.powerSuspense),
    powerEmpathy: integerOrNull(value.powerEmpathy),
    powerLogic: integerOrNull(value.powerLogic),
    functionalQualities: texts(value.functionalQualities),
    relatedTechniques: related(value.relatedTechniques),
    storyStage: text(value.storyStage),
    craftLens: text(value.craftLens),
    difficultyTier: textOrNull(value.difficultyTier),
  };
}

export function readTechniques(value: unknown): TechniqueRecord[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((item) => readTechnique(item) ?? []);
}

export function readPsychCard(value: unknown): PsychRecord | null {
  if (!isFields(value) || !isCardId(value.id)) return null;
  return {
    id: value.id,
    cardNum: text(value.cardNum),
    title: text(value.title),
    subtitle: text(value.subtitle),
    thinker: textOrNull(value.thinker),
    lensName: text(value.lensName),
    lensColor: textOrNull(value.lensColor),
    level: text(value.level),
    intensity: text(value.intensity),
    definition: text(value.definition),
    psychChain: text(value.psychChain),
    example: text(value.example),
    whenToUse: texts(value.whenToUse),
    whenNotToUse: texts(value.whenNotToUse),
    coreTension: text(value.coreTension),
    behaviourUnderPressure: text(value.behaviourUnderPressure),
    distortion: texts(value.distortion),
    layers: text(value.layers),
    generatedBy: texts(value.generatedBy),
    generates: texts(value.generates),
    powerLogic: integerOrNull(value.powerLogic),
    powerEmpathy: integerOrNull(value.powerEmpathy),
    powerSuspense: integerOrNull(value.powerSuspense),
  };
}

export function readPsychCards(value: unknown): PsychRecord[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((item) => readPsychCard(item) ?? []);
}

/** Advice text: one bullet per line when it has several lines, empty lines skipped. */
export function bulletLines(value: string | null): string[] | null {
  if (value === null) return null;
  const lines = value
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter((line) => line !== '');
  return lines.length > 1 ? lines : null;
}

/** The steps of a "|"-separated chain, blanks dropped. */
export function chainSteps(value: string | null): string[] {
  if (!value) return [];
  return value
    .split('|')
    .map((step) => step.trim())
    .filter((step) => step !== '');
}

/** A definition cut for a list row. */
export function clip(value: string, max = 130): string {
  return value.length > max ? `${value.slice(0, max).trimEnd()}…` : value;
}
