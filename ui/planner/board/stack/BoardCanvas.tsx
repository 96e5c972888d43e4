// The board's scrolling canvas: lanes stacked top to bottom, each a row of cards. Only what is
// on screen (and a margin around it) is drawn, so a board of thousands of cards scrolls and drags
// as lightly as a small one. Every drag event of the board is handled here.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import type { DragEvent as ReactDragEvent } from 'react';
import type { PlannerBoard } from '../../model';
import { beatCount } from '../../model';
import { plannerCards } from '../../workspace';
import type { DragSource, DropTarget } from '../logic';
import { autoScrollSpeed, cardLabels } from '../logic';
import { beginDrag, currentDrag, endDrag } from '../dnd/dragSession';
import type { StackActions } from './actions';
import type { StackController } from './controller';
import { useStackUi } from './controller';
import { AddCells, BeatCard, EmptyCell, SceneCard } from './cards';
import type { CardActions } from './cards';
import { beatRequest, openBeatWriter } from '../../writer';
import { dragSourceOf, dropTargetAt, targetKey } from './dropTargets';
import { beatFace, guidanceOf, sceneFace } from './faces';
import { LaneHeader } from './LaneHeader';
import type { LaneHeaderActions } from './LaneHeader';
import type { BoardLayout, LaneItem, LaneLayout } from './layout';
import { CARD_WIDTH, LANE_HEADER, itemsInRange, layoutBoard, slotPosition } from './layout';
import { MarkerBand } from './MarkerBand';
import type { MarkerActions } from './MarkerBand';

/** Drawn beyond the edges of the view, so a quick scroll does not show blank space. */
const OVERSCAN_X = 320;
const OVERSCAN_Y = 240;
/** The view is redrawn when the scroll position crosses a step of this size. */
const SCROLL_STEP = 200;
const HIGHLIGHT_MS = 1800;

interface Viewport {
  left: number;
  top: number;
  width: number;
  height: number;
}

function sameStep(a: Viewport, b: Viewport): boolean {
  return (
    Math.floor(a.left / SCROLL_STEP) === Math.floor(b.left / SCROLL_STEP) &&
    Math.floor(a.top / SCROLL_STEP) === Math.floor(b.top / SCROLL_STEP) &&
    a.width === b.width &&
    a.height === b.height
  );
}

function isDragged(drag: DragSource | null, item: LaneItem): boolean {
  if (!drag) return false;
  if (drag.kind === 'slot' || drag.kind === 'empty-slot') {
    return item.kind === 'card' && item.slot === drag.slot;
  }
  if (drag.kind === 'stack') {
    return item.kind === 'beat' && item.slot === drag.slot && item.beat === drag.beat;
  }
  if (drag.kind === 'marker') return item.kind === 'marker' && item.marker.id === drag.markerId;
  return false;
}

interface LaneProps {
  board: PlannerBoard;
  lane: LaneLayout;
  layout: BoardLayout;
  viewport: Viewport;
  labels: string[];
  active: boolean;
  controller: StackController;
  cardActions: CardActions;
  headerActions: LaneHeaderActions;
  markerActions: MarkerActions;
  actions: StackActions;
  over: DropTarget | null;
  highlighted: number | null;
  canMove: boolean;
}

function Lane(props: LaneProps) {
  const { board, lane, layout, viewport, controller, over } = props;
  const drag = useStackUi(controller, (ui) => ui.drag);
  const cardView = useStackUi(controller, (ui) => ui.cardView);
  const expanded = useStackUi(controller, (ui) => ui.view.expandedStacks);
  const tapped = useStackUi(controller, (ui) => ui.view.lastTappedStack);
  const editingMarker = useStackUi(controller, (ui) => ui.editingMarker);
  const renaming = useStackUi(controller, (ui) => ui.renamingTrack);
  const lookup = (id: number) => plannerCards().get(id);
  // The lane is drawn as a band around the view, not across the whole board: a lane box tens of
  // thousands of pixels wide costs the engine far more to lay out and paint than its cards do.
  const fullWidth = Math.max(layout.width, viewport.width);
  const bandLeft = Math.max(0, Math.floor(viewport.left - OVERSCAN_X));
  const bandRight = Math.min(fullWidth, Math.ceil(viewport.left + viewport.width + OVERSCAN_X));
  const shown = itemsInRange(lane.items, bandLeft, bandRight);
  // The dragged card stays drawn even when the view scrolls away from it, so its drag goes on.
  const dragged = drag
    ? lane.items.filter((item) => isDragged(drag, item) && !shown.includes(item))
    : [];
  let scenes = 0;
  for (let slot = lane.group.start; slot < lane.group.end; slot += 1) {
    if (board.slotIds[slot] !== null && board.slotIds[slot] !== undefined) scenes += 1;
  }
  const gapsLive = drag !== null && drag.kind !== 'note';
  const markerDrag = drag?.kind === 'marker' || drag?.kind === 'new-marker';
  const height = layout.cardHeight;

  const render = (item: LaneItem) => {
    switch (item.kind) {
      case 'marker':
        return (
          <MarkerBand
            key={`m-${item.marker.id}`}
            marker={item.marker}
            x={item.x - bandLeft}
            height={height}
            editing={editingMarker === item.marker.id}
            dragged={isDragged(drag, item)}
            actions={props.markerActions}
          />
        );
      case 'gap':
      case 'beat-gap': {
        const isOver =
          over !== null &&
          ((over.kind === 'gap' && item.kind === 'gap' && over.before === item.before) ||
            (over.kind === 'marker-zone' &&
              over.position === item.place.position &&
              (over.stackPos ?? null) === item.place.stackPos));
        const dropGap = item.kind === 'gap' && item.dropGap;
        const live = markerDrag || (gapsLive && dropGap);
        return (
          <div
            key={
              item.kind === 'gap'
                ? `g-${item.before}`
                : `bg-${item.place.position}-${item.place.stackPos}`
            }
            className={`sm-item sm-gap${live ? ' is-live' : ''}${markerDrag ? ' is-marker-zone' : ''}${isOver ? ' is-over' : ''}`}
            style={{ left: item.x - bandLeft, height }}
            data-drop={item.kind}
            data-before={dropGap ? item.before : undefined}
            data-position={item.place.position}
            data-stackpos={item.place.stackPos ?? undefined}
          >
            {isOver && !markerDrag && <span className="sm-gap-label">Drop here</span>}
          </div>
        );
      }
      case 'card': {
        const slot = item.slot;
        const id = board.slotIds[slot] ?? null;
        const dropOver = over?.kind === 'slot' && over.slot === slot;
        if (controller.context.isEmpty?.(id) ?? id === null) {
          return (
            <EmptyCell
              key={`c-${slot}`}
              slot={slot}
              x={item.x - bandLeft}
              height={height}
              label={props.labels[slot] ?? ''}
              guidance={guidanceOf(board, slot)}
              dropOver={dropOver}
              dragged={isDragged(drag, item)}
              actions={props.cardActions}
            />
          );
        }
        return (
          <SceneCard
            key={`c-${slot}`}
            slot={slot}
            x={item.x - bandLeft}
            height={height}
            label={props.labels[slot] ?? ''}
            face={sceneFace(board, slot, lookup)}
            beats={beatCount(board, slot)}
            expanded={expanded.includes(slot)}
            view={cardView}
            canMove={props.canMove}
            tapped={tapped === slot}
            highlighted={props.highlighted === slot}
            dropOver={dropOver}
            dragged={isDragged(drag, item)}
            actions={props.cardActions}
          />
        );
      }
      case 'beat': {
        const side =
          over?.kind === 'beat' && over.slot === item.slot && over.beat === item.beat
            ? over.side
            : null;
        return (
          <BeatCard
            key={`b-${item.slot}-${item.beat}`}
            slot={item.slot}
            beat={item.beat}
            x={item.x - bandLeft}
            height={height}
            face={beatFace(board, item.slot, item.beat, lookup)}
            view={cardView}
            side={side}
            dragged={isDragged(drag, item)}
            actions={props.cardActions}
          />
        );
      }
      case 'add':
        return (
          <AddCells
            key="add"
            x={item.x - bandLeft}
            height={height}
            onAdd={(kind) => props.actions.addCell(lane.groupIndex, kind)}
          />
        );
    }
  };

  return (
    <section
      className={`sm-lane${props.active ? ' is-active' : ''}${lane.orphan ? ' is-orphans' : ''}${lane.collapsed ? ' is-collapsed' : ''}${bandLeft === 0 ? ' is-from-start' : ''}${bandRight >= fullWidth ? ' is-to-end' : ''}`}
      style={{ top: lane.y, left: bandLeft, height: lane.height, width: bandRight - bandLeft }}
      aria-label={lane.group.title ?? 'Before the first track'}
    >
      <LaneHeader
        lane={lane}
        scenes={scenes}
        active={props.active}
        renaming={renaming === lane.group.start}
        actions={props.headerActions}
      />
      {!lane.collapsed && (
        <div className="sm-lane-body" style={{ top: LANE_HEADER }}>
          {[...dragged, ...shown].map(render)}
        </div>
      )}
    </section>
  );
}

export function BoardCanvas({
  board,
  activeTrack,
  controller,
  actions,
  canMove,
}: {
  board: PlannerBoard;
  activeTrack: number | null;
  controller: StackController;
  actions: StackActions;
  canMove: boolean;
}) {
  const view = useStackUi(controller, (ui) => ui.view);
  const cardView = useStackUi(controller, (ui) => ui.cardView);
  const reveal = useStackUi(controller, (ui) => ui.reveal);
  const drag = useStackUi(controller, (ui) => ui.drag);
  const layout = useMemo(() => layoutBoard(board, view, { cardView }), [board, view, cardView]);
  const labels = useMemo(() => cardLabels(board), [board]);
  const scroller = useRef<HTMLDivElement>(null);
  const [viewport, setViewport] = useState<Viewport>({ left: 0, top: 0, width: 1280, height: 800 });
  const viewportRef = useRef(viewport);
  const [over, setOver] = useState<DropTarget | null>(null);
  const overKey = useRef<string | null>(null);
  const [highlighted, setHighlighted] = useState<number | null>(null);

  const measure = useCallback(() => {
    const element = scroller.current;
    if (!element) return;
    const next = {
      left: element.scrollLeft,
      top: element.scrollTop,
      width: element.clientWidth,
      height: element.clientHeight,
    };
    if (!sameStep(next, viewportRef.current)) {
      viewportRef.current = next;
      setViewport(next);
    }
  }, []);

  useLayoutEffect(() => {
    measure();
    const element = scroller.current;
    if (!element) return undefined;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [measure]);

  const frame = useRef(0);
  const onScroll = () => {
    if (frame.current) return;
    frame.current = requestAnimationFrame(() => {
      frame.current = 0;
      measure();
    });
  };

  // A card brought into view: scrolled to the middle, and highlighted for a moment.
  useEffect(() => {
    const element = scroller.current;
    if (!reveal || !element) return undefined;
    const place = slotPosition(layout, reveal.slot);
    if (!place) return undefined;
    element.scrollTo({
      left: Math.max(0, place.x - (element.clientWidth - CARD_WIDTH) / 2),
      top: Math.max(0, place.y - (element.clientHeight - place.lane.height) / 2),
      behavior: 'smooth',
    });
    if (!reveal.highlight) return undefined;
    setHighlighted(reveal.slot);
    const timer = setTimeout(() => setHighlighted(null), HIGHLIGHT_MS);
    return () => clearTimeout(timer);
    // Only a new reveal scrolls; later layout changes must not pull the view back.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [reveal]);

  // Near an edge while dragging, the board scrolls towards that edge every frame.
  useEffect(() => {
    if (!drag) return undefined;
    let pointer: { x: number; y: number } | null = null;
    const onOver = (event: DragEvent) => {
      pointer = { x: event.clientX, y: event.clientY };
    };
    let handle = 0;
    const step = () => {
      const element = scroller.current;
      if (element && pointer) {
        const rect = element.getBoundingClientRect();
        const inside =
          pointer.x >= rect.left &&
          pointer.x <= rect.right &&
          pointer.y >= rect.top &&
          pointer.y <= rect.bottom;
        if (inside) {
          const dx = autoScrollSpeed(pointer.x, rect.left, rect.right);
          const dy = autoScrollSpeed(pointer.y, rect.top, rect.bottom);
          if (dx !== 0 || dy !== 0) element.scrollBy(dx, dy);
        }
      }
      handle = requestAnimationFrame(step);
    };
    handle = requestAnimationFrame(step);
    window.addEventListener('dragover', onOver, true);
    return () => {
      cancelAnimationFrame(handle);
      window.removeEventListener('dragover', onOver, true);
    };
  }, [drag]);

  useEffect(() => {
    if (!drag) {
      overKey.current = null;
      setOver(null);
    }
  }, [drag]);

  const showOver = (target: DropTarget | null) => {
    const key = targetKey(target);
    if (key === overKey.current) return;
    overKey.current = key;
    setOver(target);
  };

  const onDragStart = (event: ReactDragEvent) => {
    const source = dragSourceOf(event.target as Element);
    if (!source) return;
    event.stopPropagation();
    beginDrag(event, source);
  };

  const onDragOver = (event: ReactDragEvent) => {
    const source = currentDrag();
    if (!source) return;
    const target = dropTargetAt(event.target as Element, source, event.clientX);
    showOver(target);
    if (!target) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = source.kind === 'search' ? 'copy' : 'move';
  };

  const onDrop = (event: ReactDragEvent) => {
    const source = currentDrag();
    if (!source) return;
    event.preventDefault();
    const target = dropTargetAt(event.target as Element, source, event.clientX);
    showOver(null);
    if (target) controller.drop(source, target);
    // The dropped card may have moved away from under the drag; the drag ends here.
    endDrag();
  };

  const onDragLeave = (event: ReactDragEvent) => {
    const next = event.relatedTarget as Node | null;
    if (!next || !scroller.current?.contains(next)) showOver(null);
  };

  const cardActions = useMemo<CardActions>(
    () => ({
      tap: (slot) => actions.tap(slot),
      clearSlot: (slot) => actions.clearSlot(slot),
      deleteCell: (slot) => actions.deleteCell(slot),
      duplicate: (slot) => actions.duplicate(slot),
      toggleStack: (slot) => actions.toggleStack(slot),
      openMoveMenu: (slot) => controller.set({ moveMenuSlot: slot }),
      insertBeat: (slot, index) => actions.insertBeat(slot, index),
      removeBeat: (slot, beat) => actions.removeBeat(slot, beat),
      setExcluded: (slot, beat, excluded) => actions.setExcluded(slot, beat, excluded),
      openNotes: (slot, beat) => {
        const request = beatRequest(controller.ws, { slotIdx: slot, stackIdx: beat });
        if (request) openBeatWriter(request);
      },
      hover: (slot) => {
        if (slot !== null) controller.set({ hovered: slot });
        else if (!controller.getUi().drag) controller.set({ hovered: null });
      },
    }),
    [actions, controller],
  );
  const headerActions = useMemo<LaneHeaderActions>(
    () => ({
      activate: (index) => actions.activateTrack(index),
      toggle: (key) => actions.toggleTrack(key),
      startRename: (start) => controller.set({ renamingTrack: start }),
      rename: (start, title) => actions.renameTrack(start, title),
      cancelRename: () => controller.set({ renamingTrack: null }),
      askRemove: (start, title) =>
        controller.set({ confirm: { kind: 'remove-track', start, title } }),
    }),
    [actions, controller],
  );
  const markerActions = useMemo<MarkerActions>(
    () => ({
      startEditing: (id) => controller.set({ editingMarker: id }),
      rename: (id, label) => actions.renameMarker(id, label),
      cancelEditing: () => controller.set({ editingMarker: null }),
      cycleColour: (id) => actions.cycleMarkerColour(id),
      remove: (id) => actions.removeMarker(id),
    }),
    [actions, controller],
  );

  const top = viewport.top - OVERSCAN_Y;
  const bottom = viewport.top + viewport.height + OVERSCAN_Y;
  const lanes = layout.lanes.filter(
    (lane) =>
      (lane.y + lane.height >= top && lane.y <= bottom) ||
      (drag !== null && laneHoldsDrag(lane, drag)),
  );

  return (
    <div
      ref={scroller}
      className={`sm-canvas view-${cardView}${drag ? ' is-dragging' : ''}`}
      onScroll={onScroll}
      onDragStart={onDragStart}
      onDragOver={onDragOver}
      onDrop={onDrop}
      onDragLeave={onDragLeave}
      onDragEnd={() => endDrag()}
    >
      <div
        className="sm-content"
        style={{ width: Math.max(layout.width, viewport.width), height: layout.height }}
      >
        {lanes.map((lane) => (
          <Lane
            key={`${lane.key}:${lane.group.title ?? ''}`}
            board={board}
            lane={lane}
            layout={layout}
            viewport={viewport}
            labels={labels}
            active={lane.groupIndex === activeTrack}
            controller={controller}
            cardActions={cardActions}
            headerActions={headerActions}
            markerActions={markerActions}
            actions={actions}
            over={over}
            highlighted={highlighted}
            canMove={canMove}
          />
        ))}
      </div>
    </div>
  );
}

function laneHoldsDrag(lane: LaneLayout, drag: DragSource): boolean {
  if (drag.kind === 'slot' || drag.kind === 'empty-slot' || drag.kind === 'stack') {
    return drag.slot >= lane.group.start && drag.slot < lane.group.end;
  }
  return false;
}
