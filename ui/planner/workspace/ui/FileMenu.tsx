// The "File ▾" menu of the toolbar.
import { useCallback, useState } from 'react';
import type { ReactNode } from 'react';
import { readStorageJson } from '../../../platform/storage';
import { SNAPSHOTS_KEY } from '../../model';
import { DEMOS, TOUR_DEMO_TITLE, demoIndexOf } from '../demos/demoIndex';
import { usePlannerCommands, useRegistrations } from '../registry/plannerRegistries';
import { useWorkspace } from '../state/store';
import { usePlannerServices } from './context';
import { keyLabel } from './shortcutLabels';
import { usePopoverDismiss, usePopoverPlacement } from './usePopover';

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
  const { ws } = usePlannerServices();
  const commands = usePlannerCommands();
  useRegistrations(commands);
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const ref = usePopoverDismiss<HTMLDivElement>(open, close);
  const popupRef = usePopoverPlacement<HTMLDivElement>(open);
  const board = useWorkspace((s) => s.board);
  const boards = useWorkspace((s) => s.boards);
  const recents = useWorkspace((s) => s.recents);
  const projectOpen = useWorkspace((s) => s.open);

  const run = (action: () => void) => () => {
    setOpen(false);
    action();
  };
  // Items run their command as the host's menu does; those that act on a project are dimmed
  // without one, and a feature's item stays dimmed until the feature registers its command.
  const command = (id: string, detail?: string) => ({
    disabled: !projectOpen || !commands.isEnabled(id),
    onSelect: run(() => void commands.run(id, detail)),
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
        <div ref={popupRef} className="file-menu-popup" role="menu" aria-label="File">
          <Item label="New Project" onSelect={run(() => ws.showDialog({ kind: 'new-project' }))} />
          <Item label="Close Project" {...command('close-project')} />
          <Item
            label="Open…"
            hint={keyLabel('O')}
            onSelect={run(() => void commands.run('open'))}
          />
          <Item label="Import MultiMarkdown / OPML…" {...command('import')} />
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
          <Item label="Save" hint={keyLabel('S')} {...command('save')} />
          <Item label="Save As…" hint={keyLabel('S', true)} {...command('save-as')} />
          <Item label="Save for Collaboration…" {...command('save-collab')} />
          <Item label="Merge Story…" {...command('merge')} />
          {exportable && <Item label="Export…" {...command('export')} />}
          <div className="file-menu-separator" />
          <Item label="Take a Tour" onSelect={run(() => void commands.run('start-tour'))} />
          <Section title="Templates">
            <Item label="Story Structures" {...command('templates', 'structure')} />
            <Item label="Stack Templates" {...command('templates', 'scene')} />
            <Item label="Story Tropes" {...command('templates', 'trope')} />
            <Item label="Save Current Project as Template" {...command('template-save')} />
          </Section>
          <Section title="Story Examples">
            {STORY_EXAMPLES.map((example) => (
              <Item
                key={example.title}
                label={example.label}
                sub={example.sub ?? DEMOS[demoIndexOf(example.title)]?.author}
                onSelect={run(() => void commands.run('load-demo', example.title))}
              />
            ))}
          </Section>
          <div className="file-menu-separator" />
          <Item label={`Snapshots (${snapshotCount})`} {...command('snapshots')} />
          <Item label="History" {...command('history')} />
          <Item label="Clear Track" {...command('clear-track')} />
          <Item label="Clear All" {...command('clear-all')} />
        </div>
      )}
    </div>
  );
}
