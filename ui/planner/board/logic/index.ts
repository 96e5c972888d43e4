// Stack Mode's pure logic: track and stack operations, the drop resolver, labels and search.
export type { StackContext, StackModeState, StackView } from './state';
export {
  PRE_TRACK_LANE,
  afterDrag,
  carryView,
  defaultIsEmpty,
  emptyView,
  groupIndexOf,
  isSlotEmpty,
  laneKey,
  orphanGroup,
  settle,
} from './state';
export type { BeatValues, SlotValues } from './values';
export { joinCardText, setBeatValues, setSlotValues } from './values';
export {
  UNNAMED_TRACK_TITLE,
  activateTrack,
  addCellAtLaneEnd,
  addTrack,
  collapseLane,
  removeTrack,
  renameTrack,
  tapCard,
  toggleTrackCollapsed,
} from './trackOps';
export type { PlacedItem } from './placement';
export {
  addBeatToHoveredStack,
  addSceneAfter,
  addSceneBefore,
  clickCardIn,
  clickTarget,
  noteItem,
  placeOnEmptySlot,
  placedCardValues,
  swtOf,
} from './placement';
export {
  insertBeatCard,
  removeBeatCard,
  setBeatExcluded,
  trackTitleAt,
  withChapterListed,
} from './beats';
export {
  clearSlot,
  collapseAllStacks,
  copyTitle,
  deleteCell,
  duplicateStack,
  expandAllStacks,
  toggleStackExpanded,
} from './stackOps';
export type { MoveConfirmation, MoveToBoardResult } from './moveToBoard';
export {
  MOVE_MENU_HINT,
  MOVE_MENU_TITLE,
  moveConfirmation,
  moveStackToBoard,
  orphanInsertionIndex,
} from './moveToBoard';
export type { MarkerPlace } from './markers';
export {
  MARKER_ZONE_HOVER_WIDTH,
  MARKER_ZONE_WIDTH,
  NEW_MARKER_LABEL,
  addMarker,
  addMarkerAtEnd,
  cycleMarkerColour,
  markerCaption,
  markersBeforeBeat,
  markersBeforeScene,
  moveMarker,
  removeMarker,
  renameMarker,
} from './markers';
export type { BeatSide, DragSource, DropOptions, DropResult, DropRule, DropTarget } from './drop';
export { beatSide, isInertGap, laneEndMarkerPlace, resolveDrop, showsGaps } from './drop';
export { pacingWarnings } from './pacing';
export { cardLabels, trackLetter, trackTitles } from './labels';
export type {
  CharacterEntryKind,
  ProbeCharacterResult,
  ProbeField,
  ProbeInput,
  ProbeResults,
  ProbeSceneResult,
} from './probe';
export {
  PROBE_EMPTY_HINT,
  PROBE_EMPTY_TITLE,
  PROBE_FOOTER,
  PROBE_OPEN_DELAY_OTHER_BOARD_MS,
  PROBE_OPEN_DELAY_SAME_BOARD_MS,
  PROBE_PLACEHOLDER,
  characterSnippet,
  plainText,
  probeSearch,
  probeSummary,
  sceneSnippet,
} from './probe';
export { AUTO_SCROLL_MAX_SPEED, AUTO_SCROLL_ZONE, autoScrollSpeed } from './autoScroll';
export type { StarterPack } from './starterPacks';
export {
  STARTER_PACKS,
  STARTER_PACKS_HINT,
  STARTER_PACKS_TITLE,
  starterPackLabel,
} from './starterPacks';
