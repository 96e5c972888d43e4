// The New Project dialog's starting structures, and the boards each one makes.
import {
  BEAT_ARRAY_FIELDS,
  BLANK_SCENE_CARD_ID,
  CARD_SLOT_FIELDS,
  ORPHAN_TRACK_TITLE,
  newBoard,
} from '../../model';
import type { PlannerBoard, WritingStyle } from '../../model';

export interface ProjectTemplate {
  id: string;
  name: string;
  slots: number;
  markers: number[];
  labels: string[];
  length?: string;
  description: string;
  namedSlots?: string[];
  /** Series templates make one board per entry, each with the template's slots and acts. */
  boards?: string[];
}

export interface TemplateCategory {
  id: 'empty' | 'fiction' | 'series' | 'scriptwriting' | 'nonfiction' | 'game';
  label: string;
  templates: ProjectTemplate[];
}

const range = (count: number, make: (i: number) => string): string[] =>
  Array.from({ length: count }, (_, i) => make(i));

export const TEMPLATE_CATEGORIES: readonly TemplateCategory[] = [
  {
    id: 'empty',
    label: 'Empty',
    templates: [
      {
        id: 'blank',
        name: 'Blank',
        slots: 1,
        markers: [],
        labels: [],
        description: 'A clean slate with no pre-set structure.',
      },
    ],
  },
  {
    id: 'fiction',
    label: 'Fiction',
    templates: [
      {
        id: 'novel-3act',
        name: 'Novel — Three-Act',
        slots: 30,
        markers: [8, 23],
        labels: ['Act 1 — Setup', 'Act 2 — Confrontation', 'Act 3 — Resolution'],
        length: '70k–100k words',
        description:
          'Classic setup, confrontation, resolution. 30 scenes across three proportional acts.',
      },
      {
        id: 'novel-4act',
        name: 'Novel — Four-Act',
        slots: 32,
        markers: [8, 16, 24],
        labels: ['Act 1 — Setup', 'Act 2 — Rising Action', 'Act 3 — Crisis', 'Act 4 — Resolution'],
        length: '70k–100k words',
        description:
          'Adds a midpoint crisis that escalates the stakes. 32 scenes in equal quarters.',
      },
      {
        id: 'novel-save-the-cat',
        name: 'Novel — Save the Cat',
        slots: 15,
        markers: [3, 9, 13],
        labels: ['Setup', 'Response', 'Attack', 'Resolution'],
        length: '80k–110k words',
        description:
          "Blake Snyder's fifteen-beat sheet, each beat a named scene from Opening Image to Closing Image.",
        namedSlots: [
          'Opening Image',
          'Theme Stated',
          'Setup',
          'Catalyst',
          'Debate',
          'Break into Two',
          'B Story',
          'Fun & Games',
          'Midpoint',
          'Bad Guys Close In',
          'All Is Lost',
          'Dark Night of the Soul',
          'Break into Three',
          'Finale',
          'Closing Image',
        ],
      },
      {
        id: 'novel-heros-journey',
        name: "Hero's Journey (Campbell)",
        slots: 12,
        markers: [4, 9],
        labels: ['Departure', 'Initiation', 'Return'],
        length: '80k–110k words',
        description:
          "Joseph Campbell's monomyth in twelve stages: the hero leaves the ordinary world, is tested, and comes home changed.",
        namedSlots: [
          'Ordinary World',
          'Call to Adventure',
          'Refusal of the Call',
          'Meeting the Mentor',
          'Crossing the Threshold',
          'Tests, Allies & Enemies',
          'Approach to the Inmost Cave',
          'The Ordeal',
          'Reward (Seizing the Sword)',
          'The Road Back',
          'Resurrection',
          'Return with the Elixir',
        ],
      },
      {
        id: 'story-circle',
        name: 'Story Circle (Dan Harmon)',
        slots: 8,
        markers: [2, 4, 6],
        labels: ['You / Need', 'Go / Search', 'Find / Take', 'Return / Change'],
        length: '70k–100k words',
        description:
          "Dan Harmon's eight-step circle: a character wants something, crosses over to get it, pays for it and returns changed.",
        namedSlots: ['You', 'Need', 'Go', 'Search', 'Find', 'Take', 'Return', 'Change'],
      },
      {
        id: 'short-story',
        name: 'Short Story',
        slots: 8,
        markers: [4],
        labels: ['Rising Action', 'Climax & Denouement'],
        length: '1k–15k words',
        description: 'Compressed two-act arc. 8 scenes — rising action then climax and denouement.',
      },
    ],
  },
  {
    id: 'series',
    label: 'Series',
    templates: [
      {
        id: 'trilogy',
        name: 'Book Trilogy',
        slots: 12,
        markers: [4, 8],
        labels: ['Act 1', 'Act 2', 'Act 3'],
        length: '240k–360k words total',
        description:
          'Three books as separate tracks, 12 scenes each. Each book has its own three-act structure.',
        boards: ['Book One', 'Book Two', 'Book Three'],
      },
      {
        id: 'series-4vol',
        name: 'Book Series — 4 Volumes',
        slots: 10,
        markers: [3, 7],
        labels: ['Act 1', 'Act 2', 'Act 3'],
        length: '320k–480k words total',
        description:
          'Four-volume series. Each book is a separate track with 10 scenes and three acts.',
        boards: ['Book One', 'Book Two', 'Book Three', 'Book Four'],
      },
      {
        id: 'tv-pilot',
        name: 'TV Pilot',
        slots: 8,
        markers: [1, 3, 5, 7],
        labels: ['Teaser', 'Act 1', 'Act 2', 'Act 3', 'Tag'],
        length: '45–60 pages',
        description: 'Standard US drama pilot. Teaser, three acts, and a tag — 8 sequences.',
      },
      {
        id: 'tv-season',
        name: 'TV Season — 10 Episodes',
        slots: 50,
        markers: range(9, (i) => String((i + 1) * 5)).map(Number),
        labels: range(10, (i) => `Ep ${i + 1}`),
        length: '45–60 pages per episode',
        description: 'Full season arc. Each act zone = one episode, 5 scenes each.',
      },
    ],
  },
  {
    id: 'scriptwriting',
    label: 'Scriptwriting',
    templates: [
      {
        id: 'feature-film',
        name: 'Feature Film',
        slots: 12,
        markers: [3, 9],
        labels: ['Act One', 'Act Two', 'Act Three'],
        length: '90–120 pages',
        description:
          'Three-act feature. 12 sequences — the sequence approach to structural planning.',
      },
      {
        id: 'tv-drama-hour',
        name: 'TV Drama — 1 Hour',
        slots: 7,
        markers: [1, 2, 3, 4, 5, 6],
        labels: ['Teaser', 'Act 1', 'Act 2', 'Act 3', 'Act 4', 'Act 5', 'Tag'],
        length: '45–65 pages',
        description: 'US one-hour drama. Teaser, five acts, and a tag. 7 sequences.',
      },
      {
        id: 'tv-comedy-halfhour',
        name: 'TV Comedy — Half Hour',
        slots: 4,
        markers: [1, 2, 3],
        labels: ['Cold Open', 'Act 1', 'Act 2', 'Tag'],
        length: '22–32 pages',
        description: 'Sitcom structure. Cold open, two acts, and a tag. 4 sequences.',
      },
      {
        id: 'stage-play-2act',
        name: 'Stage Play — Two Acts',
        slots: 12,
        markers: [6],
        labels: ['Act I', 'Act II'],
        length: '80–120 pages',
        description:
          'Traditional two-act stage structure. 12 scenes split evenly across an interval.',
      },
      {
        id: 'documentary',
        name: 'Documentary',
        slots: 5,
        markers: [1, 2, 3, 4],
        labels: ['Setup', 'Stakes', 'Turning Point', 'Revelation', 'Resolution'],
        length: '60–90 pages',
        description: 'Five-section documentary arc from setup through revelation to resolution.',
      },
    ],
  },
  {
    id: 'nonfiction',
    label: 'Non-Fiction',
    templates: [
      {
        id: 'memoir',
        name: 'Memoir',
        slots: 20,
        markers: [6, 14],
        labels: ['Before', 'The Reckoning', 'After'],
        length: '60k–90k words',
        description: 'Life-change arc. Before, The Reckoning, and After — 20 scenes.',
      },
      {
        id: 'narrative-nonfiction',
        name: 'Narrative Non-Fiction',
        slots: 16,
        markers: [4, 8, 12],
        labels: ['Scene-Setting', 'Escalation', 'Crisis', 'Resolution'],
        length: '70k–100k words',
        description:
          'Four-phase narrative arc for journalism, long-form essays, and reported books.',
      },
      {
        id: 'essay-collection',
        name: 'Essay Collection',
        slots: 12,
        markers: [4, 8],
        labels: ['Opening Essays', 'Core Arguments', 'Closing Essays'],
        length: '50k–80k words',
        description: 'Thematically grouped essays. Three zones — opening, core arguments, closing.',
      },
      {
        id: 'research-dev',
        name: 'Research & Development',
        slots: 16,
        markers: [4, 8, 12],
        labels: ['Discover', 'Synthesise', 'Build', 'Validate'],
        description: 'Phase-based development project. Tracks are phases, not story beats.',
      },
    ],
  },
  {
    id: 'game',
    label: 'Game Narrative',
    templates: [
      {
        id: 'linear-story-game',
        name: 'Linear Story Game',
        slots: 20,
        markers: [6, 14],
        labels: ['Origin', 'Escalation', 'Finale'],
        length: '30k–80k words',
        description: 'Three-act linear narrative. 20 scenes — origin, escalation, finale.',
      },
      {
        id: 'open-world',
        name: 'Open World Campaign',
        slots: 30,
        markers: [6, 12, 18, 24],
        labels: range(5, (i) => `Zone ${i + 1}`),
        length: '50k–200k words',
        description: 'Five zone-based acts. 30 scenes distributed across explorable regions.',
      },
      {
        id: 'ttrpg',
        name: 'TTRPG Adventure',
        slots: 12,
        markers: [4, 8],
        labels: ['The Hook', 'The Journey', 'The Confrontation'],
        length: '10k–50k words',
        description:
          'Tabletop RPG encounter structure. Hook, journey, and confrontation — 12 scenes.',
      },
      {
        id: 'visual-novel',
        name: 'Visual Novel',
        slots: 15,
        markers: [6, 9, 12],
        labels: ['Common Route', 'Route A', 'Route B', 'True Route'],
        length: '50k–150k words',
        description:
          'Route-based branching narrative. Common route splits into three distinct paths.',
      },
    ],
  },
];

export function findTemplate(
  id: string,
): { template: ProjectTemplate; category: TemplateCategory } | null {
  for (const category of TEMPLATE_CATEGORIES) {
    const template = category.templates.find((t) => t.id === id);
    if (template) return { template, category };
  }
  return null;
}

/** The dialog's footer line for a selected template. */
export function templateSummary(template: ProjectTemplate): string {
  const acts = template.labels.length || template.markers.length + 1;
  const actWord = acts === 1 ? 'act' : 'acts';
  const scenes = `${template.slots} ${template.slots === 1 ? 'scene' : 'scenes'}`;
  const head = template.boards
    ? `Starts with ${template.boards.length} tracks · ${scenes}, ${acts} ${actWord} each`
    : `Starts with ${scenes} · ${acts} ${actWord}`;
  return template.length ? `${head} · ${template.length} is typical for this format` : head;
}

/** The tile's size line: "30 scenes", or "—" for none. */
export function templateSlotsLabel(template: ProjectTemplate): string {
  if (template.slots <= 0) return '—';
  return `${template.slots} ${template.slots === 1 ? 'scene' : 'scenes'}`;
}

function writingStyleOf(category: TemplateCategory['id']): WritingStyle | null {
  if (category === 'fiction' || category === 'series') return 'book';
  if (category === 'scriptwriting') return 'script';
  return null;
}

/** The act (0-based) that slot `slot` falls in: acts end where each marker begins the next. */
function actOf(slot: number, markers: readonly number[]): number {
  let act = 0;
  for (const marker of markers) if (slot >= marker) act += 1;
  return act;
}

/** One more slot at the end holding a Blank Scene Card: the "Orphan Scenes" track. */
function withOrphanSlot(board: PlannerBoard): PlannerBoard {
  const next: Record<string, unknown> = { ...board };
  for (const field of [...CARD_SLOT_FIELDS, ...BEAT_ARRAY_FIELDS]) {
    const values = next[field];
    if (Array.isArray(values)) next[field] = [...values, field === 'slotModes' ? 'writing' : null];
  }
  next.slotIds = [...board.slotIds, BLANK_SCENE_CARD_ID];
  next.chapterTitles = [...(board.chapterTitles ?? []), ORPHAN_TRACK_TITLE];
  return next as unknown as PlannerBoard;
}

export interface TemplateProject {
  boards: PlannerBoard[];
  chapterActMap: Record<string, string>;
}

/** The boards a template makes, each of Blank Scene Cards, plus the chapters' acts. */
export function buildTemplateProject(
  template: ProjectTemplate,
  categoryId: TemplateCategory['id'],
  freshId?: () => string,
): TemplateProject {
  const names = template.boards ?? ['Board'];
  const s = template.slots;
  const chapterActMap: Record<string, string> = {};
  const boards = names.map((name) => {
    const base = freshId ? newBoard(name, s, freshId()) : newBoard(name, s);
    const board: PlannerBoard = {
      ...base,
      slotIds: new Array<number>(s).fill(BLANK_SCENE_CARD_ID),
      actMarkers: template.markers.slice(),
      actLabels: template.labels.length > 0 ? template.labels.slice() : null,
      titles: range(s, (i) => template.namedSlots?.[i] ?? '').map((t) => (t === '' ? null : t)),
      writingStyle: writingStyleOf(categoryId),
    };
    if (template.markers.length > 0 && template.labels.length > 0) {
      board.slotActTags = range(s, (i) => template.labels[actOf(i, template.markers)] ?? '').map(
        (t) => (t === '' ? null : t),
      );
      board.actZones = template.labels.slice();
      if (template.namedSlots) {
        const chapters = range(s, (i) => template.namedSlots?.[i] ?? `Scene ${i + 1}`);
        board.slotChapterTags = chapters;
        board.chapterOrder = chapters.slice();
        chapters.forEach((chapter, i) => {
          chapterActMap[chapter] = board.slotActTags?.[i] ?? '';
        });
      }
    }
    return withOrphanSlot(board);
  });
  return { boards, chapterActMap };
}
