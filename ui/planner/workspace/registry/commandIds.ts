// Commands that stand for one of many targets carry the target's own id, so each side panel and
// each quick-add target answers only its own menu events and buttons.

/** Shows or hides the side panel registered as `panel`. */
export const panelCommand = (panel: string): string => `panel:${panel}`;

/** Adds a record of `kind` (a character, a location…) from the Add menu. */
export const quickAddCommand = (kind: string): string => `quick-add:${kind}`;
