// What other folders use of the shell: the context services, the host file services, the
// interface's settings and the product constants.
export { ARC_UPDATED_EVENT, ArcProvider, useArcContext } from './arc/ArcProvider';
export type { ArcContextValue } from './arc/ArcProvider';
export type { UsageRecord } from './arc/usageIndex';
export { config, contentUrl } from './config';
export type { InterfaceConfig } from './config';
export {
  FAVOURITES_KEY,
  FavouritesProvider,
  PSYCH_FAVOURITES_KEY,
  PsychFavouritesProvider,
  useFavourites,
  usePsychFavourites,
} from './favourites/FavouritesProvider';
export type {
  FavouritesContextValue,
  PsychFavouritesContextValue,
} from './favourites/FavouritesProvider';
export type { CardKey } from './favourites/idList';
export {
  DASHBOARD_WINDOW,
  PRINT_EXPORT_FILE,
  hostExportHtmlAndPrint,
  hostOpenDashboard,
  hostOpenFile,
  hostOpenScrivenerFile,
  hostReadJson,
  hostReadLaunchFileText,
  hostSaveBinaryFile,
  hostSaveFile,
  hostSaveTextFile,
  hostWriteJson,
  hostWriteJsonText,
  hostWriteToPath,
} from './files/hostFiles';
export type { ImportedFile, OpenedFile, SavedFile } from './files/hostFiles';
export { NavHeader } from './header/NavHeader';
export { Footer } from './frame/Footer';
export { AUTH_TOKEN_KEY } from './session/requestRewrite';
export { UserProvider, useUser } from './session/UserProvider';
export type { SessionUser, UserContextValue } from './session/UserProvider';
export { THEME_KEY, ThemeProvider, useTheme } from './theme/ThemeProvider';
export type { Theme, ThemeContextValue } from './theme/ThemeProvider';
export { APP_VERSION, PRODUCT_LINE, PRODUCT_NAME, WHATS_NEW } from './version';
