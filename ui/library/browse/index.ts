// The library's browsing pages.
import './browse.css';

export { AtlasPage } from './AtlasPage';
export { DiscoverPage } from './DiscoverPage';
export { FavouritesPage } from './FavouritesPage';
export { IndexPage } from './IndexPage';
export { StagePage } from './StagePage';
