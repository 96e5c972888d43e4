// The cards of a lane: scene cards (with their ghosts when they hold beats), empty cells, inline
// beat cards and the two "Add" cells. Drag sources and drop targets are marked with data
// attributes; the canvas handles the drag events for all of them.
import { memo } from 'react';
import type { CSSProperties, ReactNode } from 'react';
import { CHAPTER_HEADER_ID, NOTE_LIST_CARD_ID } from '../../model';
import { DuplicateIcon } from '../../../shell';
import type { CardFace } from './faces';
import { sameFace } from './faces';
import type { CardView } from './layout';

export interface CardActions {
  tap(slot: number): void;
  clearSlot(slot: number): void;
  deleteCell(slot: number): void;
  duplicate(slot: number): void;
  toggleStack(slot: number): void;
  openMoveMenu(slot: number): void;
  insertBeat(slot: number, index: number): void;
  removeBeat(slot: number, beat: number): void;
  setExcluded(slot: number, beat: number, excluded: boolean): void;
  hover(slot: number | null): void;
  /** Opens the beat writer on the scene card (beat -1) or a beat card. */
  openNotes(slot: number, beat: number): void;
}

/** Cards whose prose the writer edits: not chapter headers, not Note/List cards (a list). */
function hasProse(face: CardFace): boolean {
  return (
    face.cardId !== null && face.cardId !== CHAPTER_HEADER_ID && face.cardId !== NOTE_LIST_CARD_ID
  );
}

function BookIcon() {
  return (
    <svg width="13" height="13" viewBox="0 0 16 16" aria-hidden>
      <path
        d="M2 3.2C3.8 2.4 6 2.4 8 3.6c2-1.2 4.2-1.2 6-.4v9.6c-1.8-.8-4-.8-6 .4-2-1.2-4.2-1.2-6-.4z M8 3.6v9.6"
        fill="none"
        stroke="currentColor"
        strokeWidth="1.4"
        strokeLinejoin="round"
      />
    </svg>
  );
}

/**
 * Props equal but for a face read afresh: a lane redraws its cards on every change of the board
 * or the drag, and only the cards whose props differ are drawn again.
 */
function sameCardProps<P extends { face?: CardFace }>(a: P, b: P): boolean {
  for (const key of Object.keys(a) as Array<keyof P>) {
    if (key === 'face') continue;
    if (a[key] !== b[key]) return false;
  }
  return a.face === undefined || b.face === undefined
    ? a.face === b.face
    : sameFace(a.face, b.face);
}

function faceStyle(face: CardFace, x: number, height: number): CSSProperties {
  return {
    left: x,
    height,
    ['--lens' as string]: face.lens,
    ['--accent' as string]: face.colour.accent ?? face.lens,
    ['--fill' as string]: face.colour.fill ?? 'transparent',
  };
}

function Chips({ face }: { face: CardFace }) {
  if (face.characters.length === 0 && !face.location) return null;
  return (
    <div className="sm-chips">
      {face.characters.slice(0, 3).map((name) => (
        <span key={name} className="sm-chip">
          {name}
        </span>
      ))}
      {face.characters.length > 3 && (
        <span className="sm-chip is-more">+{face.characters.length - 3}</span>
      )}
      {face.location && <span className="sm-chip is-place">{face.location}</span>}
    </div>
  );
}

function Tool({
  label,
  title,
  onClick,
  tone,
}: {
  label: ReactNode;
  title: string;
  onClick(): void;
  tone?: 'danger';
}) {
  return (
    <button
      type="button"
      className={`sm-tool${tone ? ` is-${tone}` : ''}`}
      title={title}
      aria-label={title}
      draggable={false}
      onMouseDown={(event) => event.stopPropagation()}
      onClick={(event) => {
        event.stopPropagation();
        onClick();
      }}
    >
      {label}
    </button>
  );
}

function FaceBody({ face, view, lead }: { face: CardFace; view: CardView; lead: ReactNode }) {
  return (
    <>
      <div className="sm-card-head">
        {lead}
        <span className="sm-card-name" title={face.name}>
          {face.name}
        </span>
      </div>
      <div className={`sm-card-title${face.title ? '' : ' is-empty'}`}>
        {face.title || 'Untitled scene'}
      </div>
      {view !== 'compact' && face.text && <p className="sm-card-text">{face.text}</p>}
      {view === 'full' && <Chips face={face} />}
    </>
  );
}

export const SceneCard = memo(function SceneCard(props: {
  slot: number;
  x: number;
  height: number;
  label: string;
  face: CardFace;
  beats: number;
  expanded: boolean;
  view: CardView;
  canMove: boolean;
  tapped: boolean;
  highlighted: boolean;
  dropOver: boolean;
  dragged: boolean;
  actions: CardActions;
}) {
  const { slot, face, beats, view, actions } = props;
  const ghosts = Math.min(2, beats);
  const classes = [
    'sm-item sm-card',
    `view-${view}`,
    face.colour.fill ? 'has-fill' : '',
    props.tapped ? 'is-tapped' : '',
    props.highlighted ? 'is-highlighted' : '',
    props.dropOver ? 'is-drop-over' : '',
    props.dragged ? 'is-dragged' : '',
  ];
  return (
    <div
      className={classes.filter(Boolean).join(' ')}
      style={faceStyle(face, props.x, props.height)}
      data-drop="card"
      data-drag="slot"
      data-slot={slot}
      draggable
      onClick={() => actions.tap(slot)}
      onMouseEnter={() => actions.hover(slot)}
      onMouseLeave={() => actions.hover(null)}
      aria-label={`Scene ${props.label}: ${face.title || face.name}`}
    >
      {ghosts >= 2 && <div className="sm-ghost is-second" aria-hidden />}
      {ghosts >= 1 && <div className="sm-ghost is-first" aria-hidden />}
      <div className="sm-face">
        <FaceBody face={face} view={view} lead={<span className="sm-label">{props.label}</span>} />
        <div className="sm-card-foot">
          {face.status && view !== 'compact' && (
            <span className={`sm-status is-${face.status.toLowerCase().replace(/\s/g, '-')}`}>
              {face.status}
            </span>
          )}
          {beats > 0 && (
            <button
              type="button"
              className="sm-beats-toggle"
              title={props.expanded ? 'Collapse stack' : 'Expand stack'}
              aria-expanded={props.expanded}
              onMouseDown={(event) => event.stopPropagation()}
              onClick={(event) => {
                event.stopPropagation();
                actions.toggleStack(slot);
              }}
            >
              {props.expanded ? '◂' : '▸'} {beats} {beats === 1 ? 'beat' : 'beats'}
            </button>
          )}
        </div>
        <div className="sm-tools">
          {hasProse(face) && (
            <Tool
              label={<BookIcon />}
              title="Expand notes"
              onClick={() => actions.openNotes(slot, -1)}
            />
          )}
          <Tool
            label={<DuplicateIcon size={13} />}
            title="Duplicate stack"
            onClick={() => actions.duplicate(slot)}
          />
          {props.canMove && (
            <Tool label="↑" title="Move to board" onClick={() => actions.openMoveMenu(slot)} />
          )}
          <Tool
            label="✕"
            title="Delete from track"
            tone="danger"
            onClick={() => actions.clearSlot(slot)}
          />
        </div>
      </div>
    </div>
  );
}, sameCardProps);

export const EmptyCell = memo(function EmptyCell(props: {
  slot: number;
  x: number;
  height: number;
  label: string;
  guidance: string;
  dropOver: boolean;
  dragged: boolean;
  actions: CardActions;
}) {
  const { slot, actions } = props;
  return (
    <div
      className={`sm-item sm-empty${props.dropOver ? ' is-drop-over' : ''}${props.dragged ? ' is-dragged' : ''}`}
      style={{ left: props.x, height: props.height }}
      data-drop="card"
      data-drag="empty-slot"
      data-slot={slot}
      draggable
      onClick={() => actions.tap(slot)}
      aria-label={`Empty cell ${props.label}`}
    >
      <span className="sm-label">{props.label}</span>
      {props.guidance ? (
        <p className="sm-guidance" title={props.guidance}>
          {props.guidance}
        </p>
      ) : (
        <span className="sm-empty-hint">Drop a card here</span>
      )}
      <div className="sm-tools">
        <Tool
          label="✕"
          title="Delete cell"
          tone="danger"
          onClick={() => actions.deleteCell(slot)}
        />
      </div>
    </div>
  );
});

export const BeatCard = memo(function BeatCard(props: {
  slot: number;
  beat: number;
  x: number;
  height: number;
  face: CardFace & { excluded: boolean };
  view: CardView;
  side: 'before' | 'after' | null;
  dragged: boolean;
  actions: CardActions;
}) {
  const { slot, beat, face, actions } = props;
  const classes = [
    'sm-item sm-card sm-beat',
    `view-${props.view}`,
    face.colour.fill ? 'has-fill' : '',
    face.excluded ? 'is-excluded' : '',
    props.side ? `is-drop-${props.side}` : '',
    props.dragged ? 'is-dragged' : '',
  ];
  return (
    <div
      className={classes.filter(Boolean).join(' ')}
      style={faceStyle(face, props.x, props.height)}
      data-drop="beat"
      data-drag="stack"
      data-slot={slot}
      data-beat={beat}
      draggable
      onMouseEnter={() => actions.hover(slot)}
      onMouseLeave={() => actions.hover(null)}
      aria-label={`Beat ${beat + 1}: ${face.title || face.name}`}
    >
      <div className="sm-face">
        <FaceBody
          face={face}
          view={props.view}
          lead={<span className="sm-label is-beat">{beat + 1}</span>}
        />
        {face.excluded && (
          <div className="sm-excluded">
            <span>Not in Manuscript</span>
            <button
              type="button"
              onMouseDown={(event) => event.stopPropagation()}
              onClick={() => actions.setExcluded(slot, beat, false)}
            >
              + Add back
            </button>
          </div>
        )}
        <div className="sm-tools">
          {hasProse(face) && (
            <Tool
              label={<BookIcon />}
              title="Expand notes"
              onClick={() => actions.openNotes(slot, beat)}
            />
          )}
          <span className="sm-tools-hint">Add new beat</span>
          <Tool
            label="↖"
            title="Insert beat before"
            onClick={() => actions.insertBeat(slot, beat)}
          />
          <Tool
            label="↗"
            title="Insert beat after"
            onClick={() => actions.insertBeat(slot, beat + 1)}
          />
          <Tool
            label="✕"
            title="Remove this beat"
            tone="danger"
            onClick={() => actions.removeBeat(slot, beat)}
          />
        </div>
        {!face.excluded && props.view !== 'compact' && (
          <button
            type="button"
            className="sm-exclude"
            onMouseDown={(event) => event.stopPropagation()}
            onClick={() => actions.setExcluded(slot, beat, true)}
          >
            − Exclude from Chapter View
          </button>
        )}
      </div>
    </div>
  );
}, sameCardProps);

export function AddCells({
  x,
  height,
  onAdd,
}: {
  x: number;
  height: number;
  onAdd(kind: 'blank' | 'empty'): void;
}) {
  return (
    <div className="sm-item sm-add" style={{ left: x, height }}>
      <button type="button" onClick={() => onAdd('blank')}>
        <strong>Add Blank Scene Card</strong>
        <span>Ready to fill in</span>
      </button>
      <button type="button" onClick={() => onAdd('empty')}>
        <strong>Add Empty Cell</strong>
        <span>Drag any card type in</span>
      </button>
    </div>
  );
}
