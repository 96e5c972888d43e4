// A read-only outline of the shown board: its tracks as lanes of scene cards, in the order Stack
// Mode lays them out ("Orphan Scenes" first). It stands in for the board until Stack Mode lands.
import { ORPHAN_TRACK_TITLE, actLabelsFor, builtInCardName, trackGroups } from '../../model';
import type { PlannerBoard, TrackGroup } from '../../model';
import { plannerCards } from '../state/workspace';
import type { BoardViewProps } from './boardView';

function plainText(value: string | null | undefined): string {
  if (!value) return '';
  return value
    .replace(/<[^>]*>/g, ' ')
    .replace(/&nbsp;/g, ' ')
    .replace(/\s+/g, ' ')
    .trim();
}

function cardName(id: number | null): string | null {
  if (id === null) return null;
  return builtInCardName(id) ?? plannerCards().get(id)?.name ?? null;
}

/** The act label that begins at each slot where an act starts. */
function actStarts(board: PlannerBoard): Map<number, string> {
  const labels = actLabelsFor(board);
  const starts = new Map<number, string>();
  if (labels.length < 2) return starts;
  starts.set(0, labels[0]);
  (board.actMarkers ?? []).forEach((marker, k) => {
    if (labels[k + 1]) starts.set(marker, labels[k + 1]);
  });
  return starts;
}

function SceneCell({ board, slot, act }: { board: PlannerBoard; slot: number; act?: string }) {
  const id = board.slotIds[slot];
  const title = board.titles?.[slot] ?? null;
  const synopsis = plainText(board.slotSynopses?.[slot]);
  const beats = board.slotStacks?.[slot]?.length ?? 0;
  const colour = board.sceneColors?.[slot] ?? null;
  const accent = colour ? colour.replace(/^(fill|accent):/, '') : null;
  const actTag = act ? <div className="outline-cell-act">{act}</div> : null;
  if (id === null && !title) {
    return (
      <li className="outline-cell is-empty" aria-label="Empty slot">
        {actTag}
      </li>
    );
  }
  const name = cardName(id);
  return (
    <li className="outline-cell" style={accent ? { borderTopColor: accent } : undefined}>
      {actTag}
      <div className="outline-cell-title">{title || name || 'Untitled scene'}</div>
      {title && name && <div className="outline-cell-card">{name}</div>}
      {synopsis && <p className="outline-cell-synopsis">{synopsis}</p>}
      {beats > 0 && (
        <div className="outline-cell-beats">
          {beats} {beats === 1 ? 'beat' : 'beats'}
        </div>
      )}
    </li>
  );
}

function Lane({
  board,
  group,
  active,
  acts,
}: {
  board: PlannerBoard;
  group: TrackGroup;
  active: boolean;
  acts: Map<number, string>;
}) {
  const slots: number[] = [];
  for (let slot = group.start; slot < group.end; slot += 1) slots.push(slot);
  const scenes = slots.filter((slot) => board.slotIds[slot] !== null).length;
  return (
    <section
      className={`outline-lane${active ? ' is-active' : ''}${group.title === ORPHAN_TRACK_TITLE ? ' is-orphans' : ''}`}
      aria-label={group.title ?? 'Untitled track'}
    >
      <header className="outline-lane-head">
        <h3>{group.title ?? 'Untitled track'}</h3>
        <span>
          {scenes} {scenes === 1 ? 'scene' : 'scenes'}
        </span>
      </header>
      <ol className="outline-cells">
        {slots.map((slot) => (
          <SceneCell key={slot} board={board} slot={slot} act={acts.get(slot)} />
        ))}
      </ol>
    </section>
  );
}

export function TrackOutline({ board, activeTrack }: BoardViewProps) {
  const groups = trackGroups(board);
  const acts = actStarts(board);
  const order = groups
    .map((group, index) => ({ group, index }))
    .sort(
      (a, b) =>
        Number(b.group.title === ORPHAN_TRACK_TITLE) - Number(a.group.title === ORPHAN_TRACK_TITLE),
    );
  return (
    <div className="outline" aria-label="Board outline">
      {order.map(({ group, index }) => (
        <Lane
          key={group.start}
          board={board}
          group={group}
          active={index === activeTrack}
          acts={acts}
        />
      ))}
    </div>
  );
}
