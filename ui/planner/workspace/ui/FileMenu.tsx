// The "File ▾" menu of the toolbar.
import { useCallback, useState } from 'react';
import type { ReactNode } from 'react';
import { readStorageJson } from '../../../platform/storage';
import { SNAPSHOTS_KEY } from '../../model';
import { DEMOS, TOUR_DEMO_TITLE, demoIndexOf } from '../demos/demoIndex';
import { hasLaterFeature, requestLaterFeature } from '../menu/laterFeatures';
import type { PlannerFeature } from '../menu/laterFeatures';
import { useWorkspace } from '../state/store';
import { usePlannerServices } from './context';
import { keyLabel } from './shortcutLabels';
import { usePopoverDismiss } from './usePopover';

function Item({
  label,
  hint,
  onSelect,
  disabled = false,
  sub,
}: {
  label: string;
  hint?: string;
  onSelect(): void;
  disabled?: boolean;
  sub?: string;
}) {
  return (
    <button
      type="button"
      role="menuitem"
      className="file-menu-item"
      disabled={disabled}
      onClick={onSelect}
    >
      <span className="file-menu-label">
        {label}
        {sub && <span className="file-menu-sub">{sub}</span>}
      </span>
      {hint && <span className="file-menu-hint">{hint}</span>}
    </button>
  );
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div className="file-menu-section" role="group" aria-label={title}>
      <div className="file-menu-heading">{title}</div>
      {children}
    </div>
  );
}

const STORY_EXAMPLES = [
  { title: TOUR_DEMO_TITLE, label: 'The Glass Key', sub: 'Two tracks' },
  { title: '1984', label: '1984' },
  { title: 'Hamlet', label: 'Hamlet' },
  { title: 'The Wizard of Oz', label: 'The Wizard of Oz' },
];

export function FileMenu() {
  const { ws, files } = usePlannerServices();
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const ref = usePopoverDismiss<HTMLDivElement>(open, close);
  const board = useWorkspace((s) => s.board);
  const boards = useWorkspace((s) => s.boards);
  const recents = useWorkspace((s) => s.recents);
  const projectOpen = useWorkspace((s) => s.open);

  const run = (action: () => void) => () => {
    setOpen(false);
    action();
  };
  const later = (feature: PlannerFeature, detail?: string) => ({
    disabled: !projectOpen || !hasLaterFeature(feature),
    onSelect: run(() => requestLaterFeature(feature, detail)),
  });

  const recentBoards = recents
    .filter((id) => id !== board?.id)
    .map((id) => boards.find((b) => b.id === id))
    .filter((b) => b !== undefined);
  const exportable =
    board !== null &&
    (board.slotIds.some((id) => id !== null) ||
      (board.titles ?? []).some((t) => t !== null && t !== ''));
  const snapshots = open ? readStorageJson(SNAPSHOTS_KEY) : null;
  const snapshotCount = Array.isArray(snapshots) ? snapshots.length : 0;

  return (
    <div className="file-menu" ref={ref}>
      <button
        type="button"
        className="planner-tool file-menu-button"
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        File ▾
      </button>
      {open && (
        <div className="file-menu-popup" role="menu" aria-label="File">
          <Item label="New Project" onSelect={run(() => ws.showDialog({ kind: 'new-project' }))} />
          <Item
            label="Close Project"
            disabled={!projectOpen}
            onSelect={run(() => void files.closeProject())}
          />
          <Item label="Open…" hint={keyLabel('O')} onSelect={run(() => void files.open())} />
          <Item label="Import MultiMarkdown / OPML…" {...later('import')} />
          {recentBoards.length > 0 && (
            <Section title="Recents">
              {recentBoards.map((b) => (
                <Item
                  key={b.id}
                  label={b.name || 'Untitled'}
                  onSelect={run(() => void ws.switchBoard(b.id))}
                />
              ))}
            </Section>
          )}
          <div className="file-menu-separator" />
          <Item
            label="Save"
            hint={keyLabel('S')}
            disabled={!projectOpen}
            onSelect={run(() => void files.save())}
          />
          <Item
            label="Save As…"
            hint={keyLabel('S', true)}
            disabled={!projectOpen}
            onSelect={run(() => void files.saveAs())}
          />
          <Item label="Save for Collaboration…" {...later('save-collab')} />
          <Item label="Merge Story…" {...later('merge')} />
          {exportable && <Item label="Export…" {...later('export')} />}
          <div className="file-menu-separator" />
          <Item
            label="Take a Tour"
            onSelect={run(() => window.dispatchEvent(new CustomEvent('host-tour')))}
          />
          <Section title="Templates">
            <Item label="Story Structures" {...later('templates', 'structure')} />
            <Item label="Stack Templates" {...later('templates', 'scene')} />
            <Item label="Story Tropes" {...later('templates', 'trope')} />
            <Item label="Save Current Project as Template" {...later('template-save')} />
          </Section>
          <Section title="Story Examples">
            {STORY_EXAMPLES.map((example) => {
              const index = demoIndexOf(example.title);
              return (
                <Item
                  key={example.title}
                  label={example.label}
                  sub={example.sub ?? DEMOS[index]?.author}
                  onSelect={run(() => void files.loadDemo(index))}
                />
              );
            })}
          </Section>
          <div className="file-menu-separator" />
          <Item
            label={`Snapshots (${snapshotCount})`}
            disabled={!projectOpen}
            onSelect={run(() => ws.toggleSnapshots())}
          />
          <Item label="History" {...later('history')} />
          <Item label="Clear Track" disabled={!projectOpen} onSelect={run(() => ws.clearTrack())} />
          <Item
            label="Clear All"
            disabled={!projectOpen}
            onSelect={run(() => ws.showDialog({ kind: 'clear-all' }))}
          />
        </div>
      )}
    </div>
  );
}
