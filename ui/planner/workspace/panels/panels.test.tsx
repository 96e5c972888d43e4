// @vitest-environment jsdom
// The toolbar's panel buttons and the side-panel area, drawn from what features register: a
// button lights for its own panel only, and the area shows the open panels beside the board.
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { CommandRegistry } from '../registry/commandRegistry';
import { PlannerRegistriesContext } from '../registry/plannerRegistries';
import { WorkspaceStoreContext } from '../state/store';
import { presentNewProject } from '../state/testWorkspace';
import { Workspace } from '../state/workspace';
import type { WorkspaceState } from '../state/workspaceState';
import { PanelButtons } from './PanelButtons';
import { PanelRegistry } from './panelRegistry';
import type { SidePanelDefinition } from './panelRegistry';
import { SidePanelArea } from './SidePanelArea';

beforeAll(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
});

let cleanup: (() => void) | null = null;
afterEach(() => {
  cleanup?.();
  cleanup = null;
});

async function mountPage(projectOpen: boolean) {
  const ws = new Workspace();
  if (projectOpen) await presentNewProject(ws, 'b1');
  const commands = new CommandRegistry<WorkspaceState>(() => ws.state);
  const panels = new PanelRegistry(commands, {
    isOpen: (id) => ws.state.panels.includes(id),
    toggle: (id) => ws.toggleSidePanel(id),
  });
  const host = document.body.appendChild(document.createElement('div'));
  const root = createRoot(host);
  act(() =>
    root.render(
      <WorkspaceStoreContext.Provider value={ws.store}>
        <PlannerRegistriesContext.Provider value={{ commands, panels }}>
          <PanelButtons />
          <SidePanelArea />
        </PlannerRegistriesContext.Provider>
      </WorkspaceStoreContext.Provider>,
    ),
  );
  cleanup = () => {
    act(() => root.unmount());
    host.remove();
    ws.dispose();
  };

  const buttons = () => [...host.querySelectorAll<HTMLButtonElement>('.planner-panel-button')];
  const button = (key: string) => host.querySelector<HTMLButtonElement>(`[data-panel="${key}"]`)!;
  const lit = () =>
    buttons()
      .filter((b) => b.getAttribute('aria-disabled') === 'false')
      .map((b) => b.dataset.panel);
  const shown = () =>
    [...host.querySelectorAll<HTMLElement>('.planner-side-panel')].map(
      (panel) => `${panel.dataset.panel} ${panel.style.width}`,
    );
  const register = (id: string, label = id) => {
    let stop = () => undefined as void;
    act(() => {
      stop = panels.registerPanel(panelNamed(id, label));
    });
    return () => act(() => stop());
  };
  const click = (element: HTMLElement) => act(() => element.click());
  return { ws, host, buttons, button, lit, shown, register, click };
}

function panelNamed(id: string, label: string): SidePanelDefinition {
  return {
    id,
    title: `${label} panel`,
    component: () => <p>{label} content</p>,
    button: { label, tooltip: `${label} tooltip` },
  };
}

describe('panel buttons and the side-panel area', () => {
  it('light only the button of a panel registered later, with its own label', async () => {
    const page = await mountPage(true);
    // With nothing registered the row looks as it always has, every place dimmed.
    expect(page.buttons().map((b) => b.textContent)).toEqual([
      'Characters',
      'Motivation',
      'Locations',
      'Questions',
      'Plants',
      'Knowledge',
      'Timeline',
      'Templates',
      'Notes (0)',
      'Word Count',
      'Sprint',
      'Probe',
    ]);
    expect(page.lit()).toEqual([]);
    page.click(page.button('kn'));
    expect(page.ws.state.panels).toEqual([]);

    page.register('sq', 'Story Qs');
    expect(page.lit()).toEqual(['sq']);
    expect(page.button('sq').textContent).toBe('Story Qs');
    expect(page.button('sq').title).toBe('Story Qs tooltip');

    page.click(page.button('sq'));
    expect(page.shown()).toEqual(['sq 400px']);
    expect(page.host.textContent).toContain('Story Qs content');
    expect(page.button('sq').getAttribute('aria-pressed')).toBe('true');
  });

  it('show at most two panels in the order opened, the oldest giving way', async () => {
    const page = await mountPage(true);
    for (const id of ['alpha', 'beta', 'gamma']) page.register(id);
    const stopDelta = page.register('delta');
    // Panels without a place of their own are added at the end of the row.
    expect(page.lit()).toEqual(['alpha', 'beta', 'gamma', 'delta']);

    page.click(page.button('alpha'));
    page.click(page.button('beta'));
    expect(page.shown()).toEqual(['alpha 400px', 'beta 400px']);
    page.click(page.button('gamma'));
    expect(page.shown()).toEqual(['beta 400px', 'gamma 400px']);

    page.click(page.host.querySelector<HTMLElement>('[aria-label="Close beta panel"]')!);
    expect(page.shown()).toEqual(['gamma 400px']);
    page.click(page.button('delta'));
    // A panel whose feature leaves is closed with it, so it holds no room in the window.
    stopDelta();
    expect(page.ws.state.panels).toEqual(['gamma']);
    expect(page.button('delta')).toBeNull();
  });

  it('are dimmed and inert with no project open', async () => {
    const page = await mountPage(false);
    page.register('sq');
    expect(page.lit()).toEqual([]);
    expect(new Set(page.buttons().map((b) => b.title))).toEqual(new Set(['Open a project first']));
    page.click(page.button('sq'));
    expect(page.ws.state.panels).toEqual([]);
    expect(page.shown()).toEqual([]);
  });
});
