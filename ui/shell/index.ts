// What other folders use of the shell: the context services, the host file services, the
// interface's settings and the product constants; and, for the application that assembles the
// pages, the shell's own pages, the frame around every page, its notices and its start-up steps.
export {
  AccountPage,
  CheckEmailPage,
  ForgotPasswordPage,
  LoginPage,
  RegisterPage,
  ResetPasswordPage,
  VerifyEmailPage,
} from './account';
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
  hostChooseProjectFile,
  hostOpenFile,
  hostReadTextFile,
  hostOpenScrivenerFile,
  hostReadJson,
  hostReadLaunchFileText,
  hostRemoveDataFile,
  hostSaveBinaryFile,
  hostSaveFile,
  hostSaveTextFile,
  hostWriteJson,
  hostWriteJsonText,
  hostWriteToPath,
} from './files/hostFiles';
export type { ImportedFile, OpenedFile, SavedFile, TextSource } from './files/hostFiles';
export { exposeServicesForDiagnostics } from './diagnostics';
export { NavHeader } from './header/NavHeader';
export { ComingSoonPage } from './frame/ComingSoonPage';
export { Footer } from './frame/Footer';
export { NotFoundPage } from './frame/NotFoundPage';
export { PageFrame } from './frame/PageFrame';
export type { PageFrameKind } from './frame/PageFrame';
export { PlaceholderPage } from './frame/PlaceholderPage';
export { HomePage } from './home/HomePage';
export { installHostBridge } from './hostBridge';
export { WhatsNewNotice } from './notices/WhatsNewNotice';
export { ScrollBar } from './scroll/ScrollBar';
export { AUTH_TOKEN_KEY } from './session/requestRewrite';
export { UserProvider, useUser } from './session/UserProvider';
export type { SessionUser, UserContextValue } from './session/UserProvider';
export { scheduleSplashExit } from './splash';
export { DuplicateIcon } from './icons/icons';
export { THEME_KEY, ThemeProvider, useTheme } from './theme/ThemeProvider';
export type { Theme, ThemeContextValue } from './theme/ThemeProvider';
export { UpdateBannerSlot, UpdateRequiredSlot } from './update/UpdateNotices';
export { APP_VERSION, PRODUCT_LINE, PRODUCT_NAME, WHATS_NEW } from './version';
export { installAnalytics } from './visits/analytics';
export { useVisitReport } from './visits/useVisitReport';
