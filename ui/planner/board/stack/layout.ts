// Where everything on the board stands: lanes stacked top to bottom, and in each lane the
// markers, gaps, cards, inline beats and the two "Add" cells from left to right. Every measure
// is fixed per card view, so the layout is known without measuring the page and the canvas can
// draw only what is on screen, however long the board is.
import type { PlannerBoard, StoryMarker, TrackGroup } from '../../model';
import { ORPHAN_TRACK_TITLE, beatCount, trackGroups } from '../../model';
import type { MarkerPlace, StackView } from '../logic';
import { laneKey } from '../logic';

export type CardView = 'full' | 'mini' | 'compact';

export const CARD_WIDTH = 200;
/** The space before each card: a drop gap while cards are dragged, a marker zone for markers. */
export const SPACER = 20;
export const MARKER_WIDTH = 30;
export const LANE_HEADER = 38;
const LANE_PADDING = 14;
/** Room below and to the right of a stack for its ghost cards. */
const GHOST_ROOM = 10;
const COLLAPSED_LANE = LANE_HEADER + 6;
const LANE_GAP = 10;
const CONTENT_PADDING = 24;

export const CARD_HEIGHT: Record<CardView, number> = {
  // Full view keeps the 3:4 card the writer lays out a story with.
  full: Math.ceil((CARD_WIDTH * 4) / 3),
  mini: 132,
  compact: 58,
};

export type LaneItem =
  | { kind: 'marker'; x: number; w: number; marker: StoryMarker }
  /**
   * The space before slot `before`, or after a lane's last card: always a marker zone, and a
   * drop gap before each card and after the board's last card. After the last card of any
   * other lane it is no drop gap: an insertion there would join the next track.
   */
  | { kind: 'gap'; x: number; w: number; before: number; place: MarkerPlace; dropGap: boolean }
  /** The marker zone before a beat card. */
  | { kind: 'beat-gap'; x: number; w: number; place: MarkerPlace }
  | { kind: 'card'; x: number; w: number; slot: number }
  | { kind: 'beat'; x: number; w: number; slot: number; beat: number }
  | { kind: 'add'; x: number; w: number };

export interface LaneLayout {
  group: TrackGroup;
  groupIndex: number;
  key: number;
  orphan: boolean;
  collapsed: boolean;
  y: number;
  height: number;
  width: number;
  /** Sorted by x; only those on screen are drawn. */
  items: LaneItem[];
}

export interface BoardLayout {
  lanes: LaneLayout[];
  width: number;
  height: number;
  cardHeight: number;
}

export interface LayoutOptions {
  cardView: CardView;
  /** When set, only the slots it accepts are shown (a character or location filter). */
  matches?: ((slot: number) => boolean) | null;
}

/** Markers by where they stand: "slot" or "slot:beat". */
function markerIndex(markers: readonly StoryMarker[]): Map<string, StoryMarker[]> {
  const index = new Map<string, StoryMarker[]>();
  for (const marker of markers) {
    const key =
      marker.stackPos === undefined || marker.stackPos === null
        ? `${marker.position}`
        : `${marker.position}:${marker.stackPos}`;
    const list = index.get(key);
    if (list) list.push(marker);
    else index.set(key, [marker]);
  }
  return index;
}

/** Lanes in the order they are shown: the orphan lane first, then the others in board order. */
export function laneOrder(groups: readonly TrackGroup[]): number[] {
  const order = groups.map((_, index) => index);
  const orphan = groups.findIndex((group) => group.title === ORPHAN_TRACK_TITLE);
  if (orphan > 0) {
    order.splice(orphan, 1);
    order.unshift(orphan);
  }
  return order;
}

function laneItems(
  board: PlannerBoard,
  group: TrackGroup,
  last: boolean,
  markers: Map<string, StoryMarker[]>,
  expanded: ReadonlySet<number>,
  options: LayoutOptions,
): { items: LaneItem[]; width: number } {
  const items: LaneItem[] = [];
  let x = CONTENT_PADDING;
  const slotCount = board.slotIds.length;
  const putMarkers = (key: string) => {
    for (const marker of markers.get(key) ?? []) {
      items.push({ kind: 'marker', x, w: MARKER_WIDTH, marker });
      x += MARKER_WIDTH;
    }
  };
  for (let slot = group.start; slot < group.end; slot += 1) {
    if (options.matches && !options.matches(slot)) continue;
    putMarkers(`${slot}`);
    items.push({
      kind: 'gap',
      x,
      w: SPACER,
      before: slot,
      place: { position: slot, stackPos: null },
      dropGap: true,
    });
    x += SPACER;
    items.push({ kind: 'card', x, w: CARD_WIDTH, slot });
    x += CARD_WIDTH;
    if (expanded.has(slot)) {
      const beats = beatCount(board, slot);
      for (let beat = 0; beat < beats; beat += 1) {
        putMarkers(`${slot}:${beat}`);
        items.push({ kind: 'beat-gap', x, w: SPACER, place: { position: slot, stackPos: beat } });
        x += SPACER;
        items.push({ kind: 'beat', x, w: CARD_WIDTH, slot, beat });
        x += CARD_WIDTH;
      }
    }
  }
  // Markers beyond the last slot are drawn after the last lane's last card.
  if (last) {
    const beyond = [...markers.keys()]
      .filter((key) => !key.includes(':') && Number(key) >= slotCount)
      .sort((a, b) => Number(a) - Number(b));
    for (const key of beyond) putMarkers(key);
  }
  items.push({
    kind: 'gap',
    x,
    w: SPACER,
    before: group.end,
    place: { position: group.end, stackPos: null },
    dropGap: last,
  });
  x += SPACER;
  if (!options.matches) {
    items.push({ kind: 'add', x, w: CARD_WIDTH });
    x += CARD_WIDTH;
  }
  return { items, width: x + CONTENT_PADDING };
}

export function layoutBoard(
  board: PlannerBoard,
  view: Pick<StackView, 'collapsedTracks' | 'expandedStacks'>,
  options: LayoutOptions,
): BoardLayout {
  const cardHeight = CARD_HEIGHT[options.cardView];
  const groups = trackGroups(board);
  const markers = markerIndex(board.storyMarkers ?? []);
  const expanded = new Set(view.expandedStacks);
  const collapsed = new Set(view.collapsedTracks);
  const lanes: LaneLayout[] = [];
  let y = 12;
  let width = 0;
  const lastGroup = groups.length - 1;
  for (const groupIndex of laneOrder(groups)) {
    const group = groups[groupIndex];
    const key = laneKey(group);
    const orphan = group.title === ORPHAN_TRACK_TITLE;
    const isCollapsed = collapsed.has(key);
    // A collapsed orphan lane is not shown at all; other collapsed lanes keep their header.
    if (isCollapsed && orphan) continue;
    const { items, width: laneWidth } = isCollapsed
      ? { items: [], width: 0 }
      : laneItems(board, group, groupIndex === lastGroup, markers, expanded, options);
    const height = isCollapsed
      ? COLLAPSED_LANE
      : LANE_HEADER + LANE_PADDING + cardHeight + GHOST_ROOM + LANE_PADDING;
    lanes.push({
      group,
      groupIndex,
      key,
      orphan,
      collapsed: isCollapsed,
      y,
      height,
      width: laneWidth,
      items,
    });
    y += height + LANE_GAP;
    width = Math.max(width, laneWidth);
  }
  return { lanes, width, height: y + 12, cardHeight };
}

/** The items of a lane that meet [left, right), found by bisection on the sorted x. */
export function itemsInRange(items: readonly LaneItem[], left: number, right: number): LaneItem[] {
  let lo = 0;
  let hi = items.length;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (items[mid].x + items[mid].w <= left) lo = mid + 1;
    else hi = mid;
  }
  const shown: LaneItem[] = [];
  for (let i = lo; i < items.length && items[i].x < right; i += 1) shown.push(items[i]);
  return shown;
}

/** Where a slot's card stands, for scrolling it into view. */
export function slotPosition(
  layout: BoardLayout,
  slot: number,
): { x: number; y: number; lane: LaneLayout } | null {
  for (const lane of layout.lanes) {
    if (slot < lane.group.start || slot >= lane.group.end) continue;
    const item = lane.items.find((entry) => entry.kind === 'card' && entry.slot === slot);
    return item ? { x: item.x, y: lane.y, lane } : { x: 0, y: lane.y, lane };
  }
  return null;
}
