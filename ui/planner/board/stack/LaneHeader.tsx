// A lane's header: its title (renamed by double-click), the active-track mark, the collapse
// control and the remove control.
import { useEffect, useRef, useState } from 'react';
import type { LaneLayout } from './layout';

export interface LaneHeaderActions {
  activate(groupIndex: number): void;
  toggle(key: number): void;
  startRename(start: number): void;
  rename(start: number, title: string): void;
  cancelRename(): void;
  askRemove(start: number, title: string): void;
}

function TitleEditor({
  start,
  title,
  actions,
}: {
  start: number;
  title: string;
  actions: LaneHeaderActions;
}) {
  const [value, setValue] = useState(title);
  const input = useRef<HTMLInputElement>(null);
  const done = useRef(false);
  useEffect(() => {
    input.current?.focus();
    input.current?.select();
  }, []);
  const finish = (commit: boolean) => {
    if (done.current) return;
    done.current = true;
    if (commit) actions.rename(start, value);
    else actions.cancelRename();
  };
  return (
    <input
      ref={input}
      className="sm-lane-rename"
      value={value}
      aria-label="Track name"
      onClick={(event) => event.stopPropagation()}
      onChange={(event) => setValue(event.target.value)}
      onBlur={() => finish(true)}
      onKeyDown={(event) => {
        if (event.key === 'Enter') finish(true);
        else if (event.key === 'Escape') finish(false);
      }}
    />
  );
}

export function LaneHeader({
  lane,
  scenes,
  active,
  renaming,
  actions,
}: {
  lane: LaneLayout;
  scenes: number;
  active: boolean;
  renaming: boolean;
  actions: LaneHeaderActions;
}) {
  const { group, groupIndex, key, collapsed, orphan } = lane;
  const title = group.title;
  const renamable = title !== null && !orphan;
  return (
    <header
      className={`sm-lane-head${active ? ' is-active' : ''}`}
      title={orphan ? undefined : 'Click to make this the active track'}
      onClick={() => {
        if (!orphan) actions.activate(groupIndex);
      }}
    >
      <button
        type="button"
        className="sm-lane-toggle"
        title={collapsed ? 'Expand track' : 'Collapse track'}
        aria-label={collapsed ? 'Expand track' : 'Collapse track'}
        aria-expanded={!collapsed}
        onClick={(event) => {
          event.stopPropagation();
          actions.toggle(key);
        }}
      >
        {collapsed ? '▶' : '▲'}
      </button>
      {renaming && renamable ? (
        <TitleEditor start={group.start} title={title} actions={actions} />
      ) : (
        <h3
          className={`sm-lane-title${title === null ? ' is-untitled' : ''}`}
          title={renamable ? 'Double-click to rename' : undefined}
          onDoubleClick={() => {
            if (renamable) actions.startRename(group.start);
          }}
        >
          {title ?? 'Before the first track'}
        </h3>
      )}
      {active && <span className="sm-lane-badge">Active</span>}
      <span className="sm-lane-count">
        {scenes} {scenes === 1 ? 'scene' : 'scenes'}
      </span>
      {collapsed && <span className="sm-lane-collapsed">collapsed</span>}
      {title !== null && (
        <button
          type="button"
          className="sm-lane-remove"
          title="Remove track"
          aria-label="Remove track"
          onClick={(event) => {
            event.stopPropagation();
            actions.askRemove(group.start, title);
          }}
        >
          ✕
        </button>
      )}
    </header>
  );
}
