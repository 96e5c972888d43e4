// One value of every project record, as its reader keeps it and different from empty: the
// fixtures of the tests that carry each record through working storage and back.
import type { RecordName } from '../../model';

/** A value of each record that its reader keeps as it is (and that differs from empty). */
export const RECORD_SAMPLES: { [K in RecordName]: unknown } = {
  charProfiles: { Mara: [{ id: 'm1', type: 'want', text: 'To leave the island', sceneRefs: [0] }] },
  charNotes: { Mara: 'Keeps the lighthouse log.' },
  locationProfiles: {
    Harbour: {
      notes: 'Salt on everything.',
      photo: null,
      entries: [{ id: 'l1', field: 'history', text: 'Rebuilt after the flood', sceneRefs: [0] }],
    },
  },
  charColors: { Mara: '#c2410c' },
  storyQuestions: [
    {
      id: 'sq-1',
      text: 'Who rang the bell?',
      type: 'central',
      status: 'open',
      stackIdx: null,
      notes: '',
      raisedAt: 0,
      answeredAt: null,
      stages: [],
    },
  ],
  plantPayoffs: [
    {
      id: 'pp-1',
      name: 'The brass key',
      type: 'object',
      status: 'open',
      stackIdx: null,
      notes: '',
      plantedAt: 0,
      payoffAt: null,
      appearances: [],
    },
  ],
  cmmState: { groups: [{ id: 'grp-1' }], links: [] },
  charRelTree: {
    relationships: [{ a: 'Mara', b: 'Ansel' }],
    charTitles: {},
    nodePositions: {},
    clusters: [],
  },
  charPhotos: { Mara: 'data:image/jpeg;base64,/9j/4AAQ' },
  snapshots: [{ id: 'snap-1', name: 'Before the storm' }],
  customTemplates: [{ id: 'ct-1', name: 'Heist' }],
  chapterActMap: { 'Chapter 1': 'Act 1' },
  storyDateZones: [{ id: 'zone-1', label: 'Winter' }],
  knowledgeItems: [
    {
      id: 'kn-1',
      name: 'The letter is forged',
      type: 'secret',
      status: 'open',
      stackIdx: null,
      notes: '',
      raisedAt: 0,
      resolvedAt: null,
      stages: [],
    },
  ],
  charBios: { Mara: { age: '34' } },
  charFacts: { Mara: [{ id: 'f1', category: 'events', text: 'Lost the lamp', sceneRefs: [0] }] },
  charBackstory: {
    Mara: [{ id: 'b1', category: 'childhood', text: 'Grew up on the ferry', sceneRefs: [0] }],
  },
  extraChars: ['The Keeper'],
  extraLocations: ['The Breakwater'],
};
