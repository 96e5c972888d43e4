// The library's browsing pages.
import './browse.css';

export { AtlasPage } from './AtlasPage';
export { StagePage } from './StagePage';
