// The board's layout: lane order, what each lane holds left to right, and the on-screen slice.
import { describe, expect, it } from 'vitest';
import type { PlannerBoard } from '../../model';
import { boardOf } from '../logic/testBoards';
import type { LaneItem } from './layout';
import { CARD_WIDTH, itemsInRange, layoutBoard, slotPosition } from './layout';

const noView = { collapsedTracks: [], expandedStacks: [] };

/** A lane's items as short words: "g3" a gap before slot 3, "c3" card 3, "b3.1" a beat, "m:id". */
function words(items: readonly LaneItem[]): string[] {
  return items.map((item) => {
    switch (item.kind) {
      case 'gap':
        return `${item.dropGap ? 'g' : 'z'}${item.before}`;
      case 'beat-gap':
        return `z${item.place.position}.${item.place.stackPos}`;
      case 'card':
        return `c${item.slot}`;
      case 'beat':
        return `b${item.slot}.${item.beat}`;
      case 'marker':
        return `m:${item.marker.id}`;
      default:
        return 'add';
    }
  });
}

function board(): PlannerBoard {
  const base = boardOf([
    { id: -1, track: 'Track 1', beats: [-1, -1] },
    { id: null },
    { id: -1, track: 'Orphan Scenes' },
    { id: -1, track: 'Track 2' },
  ]);
  return {
    ...base,
    storyMarkers: [
      { id: 'day1', label: 'Day 1', color: '#6366f1', position: 0 },
      { id: 'dawn', label: 'Dawn', color: '#6366f1', position: 0, stackPos: 1 },
      { id: 'end', label: 'End', color: '#6366f1', position: 9 },
    ],
  };
}

describe('board layout', () => {
  it('puts the orphan lane first and lays out markers, gaps, cards, beats and the add cells', () => {
    const layout = layoutBoard(board(), { ...noView, expandedStacks: [0] }, { cardView: 'full' });
    expect(layout.lanes.map((lane) => lane.group.title)).toEqual([
      'Orphan Scenes',
      'Track 1',
      'Track 2',
    ]);
    const [orphans, first, last] = layout.lanes;
    expect(words(first.items)).toEqual([
      'm:day1',
      'g0',
      'c0',
      'z0.0',
      'b0.0',
      'm:dawn',
      'z0.1',
      'b0.1',
      'g1',
      'c1',
      'z2',
      'add',
    ]);
    // After a lane's last card only a marker zone: an insertion there would join the next track.
    expect(words(orphans.items)).toEqual(['g2', 'c2', 'z3', 'add']);
    // Markers beyond the last slot, and the final gap, close the board's last lane.
    expect(words(last.items)).toEqual(['g3', 'c3', 'm:end', 'g4', 'add']);
    // Left to right without overlaps, so the on-screen slice can be found by bisection.
    for (const lane of layout.lanes) {
      lane.items.slice(1).forEach((item, i) => {
        expect(item.x).toBe(lane.items[i].x + lane.items[i].w);
      });
    }
    expect(layout.lanes[1].y).toBeGreaterThan(layout.lanes[0].y + layout.lanes[0].height - 1);
  });

  it('hides a collapsed orphan lane, keeps collapsed tracks as headers, and filters cells', () => {
    const start = 0;
    const collapsed = layoutBoard(
      board(),
      { collapsedTracks: [2, start], expandedStacks: [] },
      { cardView: 'compact' },
    );
    expect(collapsed.lanes.map((lane) => [lane.group.title, lane.collapsed])).toEqual([
      ['Track 1', true],
      ['Track 2', false],
    ]);
    expect(collapsed.lanes[0].items).toEqual([]);

    const filtered = layoutBoard(board(), noView, { cardView: 'full', matches: (s) => s !== 1 });
    expect(words(filtered.lanes[1].items)).toEqual(['m:day1', 'g0', 'c0', 'z2']);
  });

  it('finds the items on screen and where a slot stands', () => {
    const layout = layoutBoard(board(), noView, { cardView: 'mini' });
    const track = layout.lanes[1];
    const card1 = track.items.find((item) => item.kind === 'card' && item.slot === 1)!;
    expect(words(itemsInRange(track.items, card1.x + 1, card1.x + 2))).toEqual(['c1']);
    expect(words(itemsInRange(track.items, card1.x - 5, card1.x + CARD_WIDTH + 1))).toEqual([
      'g1',
      'c1',
      'z2',
    ]);
    expect(itemsInRange(track.items, 1e6, 1e6 + 10)).toEqual([]);
    expect(slotPosition(layout, 1)).toMatchObject({ x: card1.x, y: track.y });
    expect(slotPosition(layout, 99)).toBeNull();
  });
});
