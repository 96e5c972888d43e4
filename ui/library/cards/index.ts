// The card family: every view of a technique or psych card, used by the library's pages and by
// the planner's drawer, search and board faces; the colour and dimension rules behind them; the
// shared record cache.
import './cards.css';

export { CardTile, ListRow, QuickScanButton } from './CardTile';
export type { CardAction, CardTileProps, CardView, ListRowProps } from './CardTile';
export { CardViewer, Modal } from './CardViewer';
export type { CardViewerProps } from './CardViewer';
export { DimensionsBadge, DotColumns } from './Dimensions';
export {
  DIMENSIONS,
  NO_LEVELS,
  plannerCardLevels,
  psychLevel,
  psychLevels,
  techniqueLevels,
} from './dimensions';
export type { Level, Levels } from './dimensions';
export { FavouriteButton, PsychFavouriteButton } from './FavouriteButton';
export { FullCard } from './FullCard';
export { InArcBadge } from './InArcBadge';
export {
  LENS_FAMILIES,
  NEUTRAL_COLOUR,
  cardColour,
  cardStyle,
  getLensColor,
  getLensFamilyColor,
  lensFamily,
  safeColour,
} from './lenses';
export type { LensFamily } from './lenses';
export { PsychFullCard, PsychModal, PsychTile } from './PsychCard';
export { PSYCH_LEVELS, isPsychLevel, levelColour, levelName } from './psych';
export type { PsychLevel } from './psych';
export { isCardId, readPsychCards, readTechnique, readTechniques } from './records';
export type { PsychRecord, TechniqueRecord } from './records';
export {
  cachedTechnique,
  dataOf,
  fetchTechnique,
  getJson,
  rememberTechniques,
  useServiceData,
  useTechnique,
} from './service';
export type { Answer, Loadable } from './service';
export { usageLabel } from './usage';
