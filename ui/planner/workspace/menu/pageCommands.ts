// The commands the planner page provides itself: files, story examples, the tour, snapshots,
// clearing, tracks, shortcuts, theme, account, spelling language and undo. Features add theirs
// to the same registry from their own folders.
import { useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { useTheme, useUser } from '../../../shell';
import type { FileCommands } from '../commands/fileCommands';
import { TOUR_DEMO_TITLE, demoIndexOf } from '../demos/demoIndex';
import type { CommandRegistry, Command } from '../registry/commandRegistry';
import type { Workspace } from '../state/workspace';
import type { WorkspaceState } from '../state/workspaceState';
import { SPELL_LANGUAGE_KEY, storeText } from '../storage/workingStorage';

/** What the page asks of the shell around it. */
export interface ShellActions {
  toggleTheme(): void;
  signOut(): void;
}

/** The shell's actions as they are at the time a command runs, through one stable object. */
export function useShellActions(): ShellActions {
  const { toggleTheme } = useTheme();
  const { logout } = useUser();
  const navigate = useNavigate();
  const latest = useRef({ toggleTheme, logout, navigate });
  latest.current = { toggleTheme, logout, navigate };
  const [actions] = useState<ShellActions>(() => ({
    toggleTheme: () => latest.current.toggleTheme(),
    signOut: () => {
      void latest.current.logout().then(() => latest.current.navigate('/login'));
    },
  }));
  return actions;
}

const projectOpen = (state: WorkspaceState) => state.open;

export function pageCommands(
  ws: Workspace,
  files: FileCommands,
  commands: CommandRegistry<WorkspaceState>,
  shell: ShellActions,
): Command<WorkspaceState>[] {
  return [
    { id: 'new-project', label: 'New Project', run: () => void files.newProject() },
    { id: 'open', label: 'Open…', run: () => void files.open() },
    { id: 'save', label: 'Save', when: projectOpen, run: () => void files.save() },
    { id: 'save-as', label: 'Save As…', when: projectOpen, run: () => void files.saveAs() },
    {
      id: 'close-project',
      label: 'Close Project',
      when: projectOpen,
      run: () => void files.closeProject(),
    },
    {
      // The detail is the example's title.
      id: 'load-demo',
      label: 'Story Example',
      run: (title) => {
        const index = title === undefined ? -1 : demoIndexOf(title);
        if (index >= 0) void files.loadDemo(index);
      },
    },
    {
      // The tour walks through its own example in Stack Mode; the walk itself is the tour
      // feature's command. Until that feature is there, Take a Tour is off: it would replace
      // the open project with the example and show no tour.
      id: 'start-tour',
      label: 'Take a Tour',
      when: () => commands.command('tour') !== undefined,
      run: () => {
        void files.loadDemo(demoIndexOf(TOUR_DEMO_TITLE)).then(() => {
          if (!ws.state.demo) return;
          ws.setMode('stack');
          commands.run('tour');
        });
      },
    },
    { id: 'snapshots', label: 'Snapshots', when: projectOpen, run: () => ws.toggleSnapshots() },
    { id: 'clear-track', label: 'Clear Track', when: projectOpen, run: () => ws.clearTrack() },
    {
      id: 'clear-all',
      label: 'Clear All',
      when: projectOpen,
      run: () => ws.showDialog({ kind: 'clear-all' }),
    },
    // Stack Mode registers its own, which also brings the new track into view.
    { id: 'add-track', label: 'Track', when: projectOpen, run: () => ws.addTrack() },
    {
      id: 'edit-shortcuts',
      label: 'Customize Keyboard Shortcuts…',
      run: () => ws.showDialog({ kind: 'shortcuts' }),
    },
    { id: 'toggle-theme', label: 'Toggle Dark Mode', run: () => shell.toggleTheme() },
    { id: 'sign-out', label: 'Sign Out', run: () => shell.signOut() },
    {
      // The detail is the language's code ("en-GB").
      id: 'set-language',
      label: 'Set Language',
      run: (code) => {
        if (!code) return;
        document.documentElement.lang = code;
        storeText(SPELL_LANGUAGE_KEY, code);
      },
    },
    { id: 'undo', label: 'Undo', when: projectOpen, run: () => ws.undo() },
  ];
}
