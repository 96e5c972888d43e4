// Stack Mode's card drawer and card search, mounted beside the board.
export { CardDrawer } from './CardDrawer';
export type { CardDrawerProps } from './CardDrawer';
export { CardSearch, SEARCH_HINT, SEARCH_PLACEHOLDER } from './CardSearch';
export type { CardSearchProps } from './CardSearch';
export type { TemplateHit } from './templateHits';
