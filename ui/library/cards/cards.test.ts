// The card family's rules: colours, dimension levels, advice bullets, usage labels, the tile's
// scroll speed and the reading of service records.
import { describe, expect, it } from 'vitest';
import { plannerCardLevels, psychLevels, techniqueLevels } from './dimensions';
import { cardColour, cardStyle, getLensColor, getLensFamilyColor, safeColour } from './lenses';
import { levelColour, levelName } from './psych';
import { bulletLines, chainSteps, clip, readTechnique } from './records';
import { scrollSeconds } from './scroll';
import { usageLabel, usagePill } from './usage';

describe('colours', () => {
  it.each([
    ['Stakes Design', '#2563eb'],
    ['Prose & Texture', '#92400e'],
    ['Character Psychology', '#ec4899'],
    ['stakes design', '#94a3b8'],
    ['', '#94a3b8'],
    [null, '#94a3b8'],
  ])('category %j is %s', (category, colour) => {
    expect(getLensColor(category)).toBe(colour);
  });

  it.each([
    ['Reader Experience', '#2563eb'],
    ['Narrative Architecture', '#92400e'],
    ['Unknown Family', '#94a3b8'],
    [undefined, '#94a3b8'],
  ])('family %j is %s', (family, colour) => {
    expect(getLensFamilyColor(family)).toBe(colour);
  });

  it.each([
    [{ lensColor: '#b45309', categoryName: 'Stakes Design' }, '#b45309'],
    [{ lensColor: null, categoryName: 'Stakes Design' }, '#2563eb'],
    [{ lensColor: '', categoryName: 'Irony' }, '#2563eb'],
    // Anything but a plain #rrggbb would go into a style attribute: the category decides.
    [{ lensColor: 'red', categoryName: 'Irony' }, '#2563eb'],
    [{ lensColor: '#fff', categoryName: 'Irony' }, '#2563eb'],
    [{ lensColor: '#123456; background:url(x)', categoryName: 'Nope' }, '#94a3b8'],
    [{ lensColor: 'url(javascript:1)' }, '#94a3b8'],
  ])('card %j is drawn in %s', (card, colour) => {
    expect(cardColour(card)).toBe(colour);
  });

  it('accepts only six-digit hex colours from the service', () => {
    expect(safeColour('#A1b2C3')).toBe('#A1b2C3');
    expect(safeColour('#a1b2c3ff')).toBeNull();
    expect(safeColour(42)).toBeNull();
  });

  it('gives tints the colour as numbers', () => {
    expect(cardStyle('#b45309')).toEqual({ '--card': '#b45309', '--card-rgb': '180, 83, 9' });
    expect(cardStyle('nonsense')['--card']).toBe('#94a3b8');
  });

  it('names and colours psych levels, with fallbacks', () => {
    expect([levelName('Anchor'), levelName('Counterweight'), levelName('Other')]).toEqual([
      'The Seed',
      'The Turn',
      'Other',
    ]);
    expect([levelColour('Terminal'), levelColour('toString')]).toEqual(['#b91c1c', '#475569']);
  });
});

describe('dimension levels', () => {
  it.each([
    [{ powerSuspense: 3, pacingDelta: null, cognitiveLoad: 'Low' }, [0, 1, 2]],
    [{ powerSuspense: 5, pacingDelta: 'Acceleration', cognitiveLoad: 'High' }, [3, 3, 3]],
    [{ powerSuspense: 2, pacingDelta: 'Deceleration', cognitiveLoad: 'Medium' }, [1, 2, 1]],
    [{ powerSuspense: 1, pacingDelta: 'Static' }, [2, 0, 1]],
    [{ powerSuspense: null, pacingDelta: 'fast', cognitiveLoad: 'constructor' }, [0, 0, 0]],
    [{}, [0, 0, 0]],
  ])('technique %j gives speed, demand, tension %j', (card, [speed, demand, tension]) => {
    expect(techniqueLevels(card)).toEqual({ speed, demand, tension });
  });

  it.each([
    [{ powerLogic: 3, powerEmpathy: 6, powerSuspense: 7 }, [1, 2, 3]],
    [{ powerLogic: 1, powerEmpathy: 4, powerSuspense: 9 }, [1, 2, 3]],
    [{ powerLogic: null, powerEmpathy: 7 }, [0, 3, 0]],
  ])('psych card %j gives %j', (card, [speed, demand, tension]) => {
    expect(psychLevels(card)).toEqual({ speed, demand, tension });
  });

  it('reads a planner psych card’s suspense on the psych scale, a technique’s on its own', () => {
    // The planner stores psych logic and empathy already as pacing and load.
    const psych = { id: -100004, pacingDelta: 'Static', cognitiveLoad: 'Low', powerSuspense: 5 };
    expect(plannerCardLevels(psych)).toEqual({ speed: 2, demand: 1, tension: 2 });
    expect(plannerCardLevels({ ...psych, id: 4 })).toEqual({ speed: 2, demand: 1, tension: 3 });
    // Built-in card types (−1 … −10) have no dimensions.
    expect(plannerCardLevels({ id: -1 })).toEqual({ speed: 0, demand: 0, tension: 0 });
  });
});

describe('card text', () => {
  it.each([
    ['One paragraph of advice.', null],
    ['First line\nSecond line', ['First line', 'Second line']],
    ['First\r\n\r\n  Second  \n\n', ['First', 'Second']],
    ['Only one\n\n', null],
    [null, null],
  ])('advice %j becomes bullets %j', (text, bullets) => {
    expect(bulletLines(text)).toEqual(bullets);
  });

  it('splits chains and drops blank steps', () => {
    expect(chainSteps('Ask| Make it concrete ||Show')).toEqual(['Ask', 'Make it concrete', 'Show']);
    expect(chainSteps(null)).toEqual([]);
  });

  it('cuts a list row definition at 130 characters', () => {
    expect(clip('x'.repeat(130))).toBe('x'.repeat(130));
    expect(clip('x'.repeat(131))).toBe(`${'x'.repeat(130)}…`);
  });

  it.each([
    [0, 2],
    [50, 2],
    [200, 4],
    [450, 9],
    [5000, 9],
  ])('a definition %i px too long scrolls in %i s', (overflow, seconds) => {
    expect(scrollSeconds(overflow)).toBe(seconds);
  });
});

describe('"In arc" labels', () => {
  const use = (slotTitle: string | null, slotIndex: number, plannerName = 'Draft') => ({
    plannerId: plannerName,
    plannerName,
    slotIndex,
    slotTitle,
  });
  it.each([
    [use('The Ferry', 0), 'The Ferry'],
    [use(null, 0), 'Scene 1'],
    [use('   ', 6), 'Scene 7'],
  ])('%j is labelled %s', (usage, label) => {
    expect(usageLabel(usage)).toBe(label);
    expect(usagePill([usage])).toBe(label);
  });

  it('counts several uses and shows nothing for none', () => {
    expect(usagePill([use('A', 0, 'One'), use(null, 3, 'Two')])).toBe('In Arc · 2');
    expect(usagePill([])).toBeNull();
  });
});

describe('reading a technique record', () => {
  it('keeps well-typed fields and drops the rest', () => {
    const record = readTechnique({
      id: 17,
      name: 'Clear Stakes',
      techniqueNumber: 17,
      lensColor: 5,
      powerSuspense: '4',
      functionalQualities: ['stakes', 3, 'reader investment'],
      relatedTechniques: [{ id: 18, name: 'Raising' }, { id: -1, name: 'Bad' }, { id: 2 }],
    });
    expect(record).toMatchObject({
      id: 17,
      techniqueNumber: '17',
      lensColor: null,
      powerSuspense: null,
      functionalQualities: ['stakes', 'reader investment'],
      relatedTechniques: [{ id: 18, name: 'Raising' }],
      hookLine: null,
    });
  });

  it.each([[{ id: 0 }], [{ id: 1.5 }], [{ id: '3' }], [null], [[1]]])('refuses %j', (value) => {
    expect(readTechnique(value)).toBeNull();
  });
});
