// The three pacing dimensions a card is read by (Speed, Demand, Tension) and how a technique,
// a psych card or a planner's card gives its level on each.

export type Level = 0 | 1 | 2 | 3;

export interface Levels {
  speed: Level;
  demand: Level;
  tension: Level;
}

export type DimensionKey = keyof Levels;

export interface Dimension {
  key: DimensionKey;
  label: string;
  colour: string;
  description: string;
  /** Label and description of levels 1, 2 and 3. */
  levels: readonly [
    readonly [string, string],
    readonly [string, string],
    readonly [string, string],
  ];
}

export const DIMENSIONS: readonly Dimension[] = [
  {
    key: 'speed',
    label: 'Speed',
    colour: '#0ea5e9',
    description: 'How fast this technique moves the story',
    levels: [
      ['Deceleration', 'Slows the story — creates space for reflection or weight'],
      ['Static', 'Holds the pace — sustains momentum without pushing forward'],
      ['Acceleration', 'Drives the story forward — raises urgency and shortens beats'],
    ],
  },
  {
    key: 'demand',
    label: 'Demand',
    colour: '#f59e0b',
    description: 'The concentration and mental effort required from the reader',
    levels: [
      ['Low', 'Light — easy to absorb, lets the story breathe'],
      ['Medium', 'Balanced — accessible without being effortless'],
      ['High', 'Dense — demands close attention and active processing from the reader'],
    ],
  },
  {
    key: 'tension',
    label: 'Tension',
    colour: '#ef4444',
    description: 'How much suspense or anticipation it creates',
    levels: [
      ['Low', 'Minimal tension — grounds rather than pressurises the scene'],
      ['Medium', 'Builds unease — adds pressure without full suspense'],
      ['High', 'Strong suspense — holds the reader in tight anticipation'],
    ],
  },
];

export const NO_LEVELS: Levels = { speed: 0, demand: 0, tension: 0 };

const SPEED: Readonly<Record<string, Level>> = { Acceleration: 3, Static: 2, Deceleration: 1 };
const LOAD: Readonly<Record<string, Level>> = { High: 3, Medium: 2, Low: 1 };

function isNumber(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value);
}

function lookup(table: Readonly<Record<string, Level>>, value: unknown): Level {
  return typeof value === 'string' && Object.prototype.hasOwnProperty.call(table, value)
    ? table[value]
    : 0;
}

/** Tension of a technique: its suspense strength on the 1–5 scale. */
function techniqueTension(suspense: unknown): Level {
  if (!isNumber(suspense)) return 0;
  if (suspense <= 2) return 1;
  return suspense === 3 ? 2 : 3;
}

/** A psych card's strengths run 1–9 and fall into thirds. */
export function psychLevel(strength: unknown): Level {
  if (!isNumber(strength)) return 0;
  if (strength <= 3) return 1;
  return strength <= 6 ? 2 : 3;
}

export interface TechniqueDimensionInputs {
  pacingDelta?: string | null;
  cognitiveLoad?: string | null;
  powerSuspense?: number | null;
}

export function techniqueLevels(card: TechniqueDimensionInputs): Levels {
  return {
    speed: lookup(SPEED, card.pacingDelta),
    demand: lookup(LOAD, card.cognitiveLoad),
    tension: techniqueTension(card.powerSuspense),
  };
}

export interface PsychDimensionInputs {
  powerLogic?: number | null;
  powerEmpathy?: number | null;
  powerSuspense?: number | null;
}

export function psychLevels(card: PsychDimensionInputs): Levels {
  return {
    speed: psychLevel(card.powerLogic),
    demand: psychLevel(card.powerEmpathy),
    tension: psychLevel(card.powerSuspense),
  };
}

/** Stored planner ids below this are psych cards. */
const PSYCH_ID_LIMIT = -100000;

/**
 * Levels of a card the planner holds. A psych card there carries its logic and empathy already
 * turned into pacing and load, but its suspense on the psych card's own 1–9 scale.
 */
export function plannerCardLevels(card: TechniqueDimensionInputs & { id: number }): Levels {
  const levels = techniqueLevels(card);
  return card.id < PSYCH_ID_LIMIT ? { ...levels, tension: psychLevel(card.powerSuspense) } : levels;
}

export function hasAnyLevel(levels: Levels): boolean {
  return levels.speed > 0 || levels.demand > 0 || levels.tension > 0;
}
