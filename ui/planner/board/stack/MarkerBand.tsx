// A story-day marker between cards: a narrow band with its label written upwards in capitals.
import { useEffect, useRef, useState } from 'react';
import type { StoryMarker } from '../../model';
import { markerCaption } from '../logic';

export interface MarkerActions {
  startEditing(id: string): void;
  rename(id: string, label: string): void;
  cancelEditing(): void;
  cycleColour(id: string): void;
  remove(id: string): void;
}

function LabelEditor({ marker, actions }: { marker: StoryMarker; actions: MarkerActions }) {
  const [value, setValue] = useState(marker.label);
  const input = useRef<HTMLInputElement>(null);
  const done = useRef(false);
  useEffect(() => {
    input.current?.focus();
    input.current?.select();
  }, []);
  const finish = (commit: boolean) => {
    if (done.current) return;
    done.current = true;
    if (commit) actions.rename(marker.id, value);
    else actions.cancelEditing();
  };
  return (
    <input
      ref={input}
      className="sm-marker-input"
      value={value}
      aria-label="Marker label"
      onChange={(event) => setValue(event.target.value)}
      onBlur={() => finish(true)}
      onKeyDown={(event) => {
        // Enter keeps the label; Escape ends the editing too, keeping what was typed.
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          finish(true);
        }
      }}
    />
  );
}

export function MarkerBand({
  marker,
  x,
  height,
  editing,
  dragged,
  actions,
}: {
  marker: StoryMarker;
  x: number;
  height: number;
  editing: boolean;
  dragged: boolean;
  actions: MarkerActions;
}) {
  return (
    <div
      className={`sm-item sm-marker${dragged ? ' is-dragged' : ''}`}
      style={{ left: x, height, ['--marker' as string]: marker.color }}
      data-drag="marker"
      data-marker={marker.id}
      draggable={!editing}
      onDoubleClick={() => actions.startEditing(marker.id)}
      title={marker.label || 'Story marker'}
    >
      <div className="sm-marker-band">
        <span className="sm-marker-caption">{markerCaption(marker.label)}</span>
      </div>
      <div className="sm-marker-tools">
        <button
          type="button"
          className="sm-marker-colour"
          title="Change colour"
          aria-label="Change colour"
          onClick={() => actions.cycleColour(marker.id)}
        />
        <button
          type="button"
          className="sm-marker-remove"
          title="Remove marker"
          aria-label="Remove marker"
          onClick={() => actions.remove(marker.id)}
        >
          ✕
        </button>
      </div>
      {editing && <LabelEditor marker={marker} actions={actions} />}
    </div>
  );
}
