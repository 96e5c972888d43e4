// The panels shown beside the board: at most two at once, the oldest giving way.

/** A panel's id, as the feature that draws it registered it. */
export type SidePanel = string;

const MAX_OPEN = 2;

/** Open `panel`: it moves to the end of the list, and the earliest opened gives way past two. */
export function openSidePanel(open: readonly SidePanel[], panel: SidePanel): SidePanel[] {
  const next = open.filter((p) => p !== panel);
  next.push(panel);
  return next.slice(Math.max(0, next.length - MAX_OPEN));
}

export function closeSidePanel(open: readonly SidePanel[], panel: SidePanel): SidePanel[] {
  return open.filter((p) => p !== panel);
}

export function toggleSidePanel(open: readonly SidePanel[], panel: SidePanel): SidePanel[] {
  return open.includes(panel) ? closeSidePanel(open, panel) : openSidePanel(open, panel);
}

/** The window width the open panels need beside the board. */
export function minWindowWidth(openCount: number): number {
  if (openCount <= 0) return 900;
  if (openCount === 1) return 1000;
  if (openCount === 2) return 1400;
  return 1600;
}
