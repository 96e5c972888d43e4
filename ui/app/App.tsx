// The application: every feature's pages assembled into the route table inside the shell (its
// context services, notices, scroll bar and visit report), with the redirects, the document
// titles and the routing of files handed to the application.
import { useEffect } from 'react';
import type { ReactNode } from 'react';
import { Navigate, Route, Routes, useLocation, useNavigate } from 'react-router-dom';
import {
  AccountPage,
  ArcProvider,
  CheckEmailPage,
  ComingSoonPage,
  FavouritesProvider,
  ForgotPasswordPage,
  HomePage,
  LoginPage,
  NotFoundPage,
  PageFrame,
  PlaceholderPage,
  PsychFavouritesProvider,
  RegisterPage,
  ResetPasswordPage,
  ScrollBar,
  ThemeProvider,
  UpdateBannerSlot,
  UpdateRequiredSlot,
  UserProvider,
  useTheme,
  useUser,
  VerifyEmailPage,
  WhatsNewNotice,
  useVisitReport,
} from '../shell';
import { REGISTRY_KEY } from '../planner/model';
import { PlannerPage, readLaunchFile } from '../planner/workspace';
import { StackModeView } from '../planner/board';
import { AtlasPage, DiscoverPage, FavouritesPage, IndexPage, StagePage } from '../library';
import {
  DEFAULT_TITLE,
  NOT_FOUND_TITLE,
  ROUTES,
  STAGE_SLUGS,
  isDashboardWindow,
  lifecycleRedirect,
} from './routes';
import type { RouteEntry } from './routes';
import { deferFileUrl } from '../platform/deferredFile';
import { isHosted } from '../platform/host';
import { HOST_DEEP_LINK_EVENT } from '../platform/hostCommands';

/** Pages that have landed; every other route shows the placeholder until its page does. */
const PAGES: Readonly<Record<string, () => ReactNode>> = {
  '/': () => <HomePage />,
  '/planner': () => <PlannerPage boardView={StackModeView} />,
  '/coming-soon': () => <ComingSoonPage />,
  '/login': () => <LoginPage />,
  '/register': () => <RegisterPage />,
  '/forgot-password': () => <ForgotPasswordPage />,
  '/reset-password': () => <ResetPasswordPage />,
  '/verify-email': () => <VerifyEmailPage />,
  '/check-email': () => <CheckEmailPage />,
  '/account': () => <AccountPage />,
  '/quillory': () => <AtlasPage />,
  '/archive': () => <IndexPage />,
  '/discover': () => <DiscoverPage />,
  '/favourites': () => <FavouritesPage />,
  ...Object.fromEntries(
    STAGE_SLUGS.map((slug) => [`/quillory/${slug}`, () => <StagePage key={slug} slug={slug} />]),
  ),
};

function useDocumentTitle(title: string): void {
  useEffect(() => {
    document.title = title;
  }, [title]);
}

function RoutePage({ route }: { route: RouteEntry }) {
  useDocumentTitle(route.title ?? DEFAULT_TITLE);
  const page = PAGES[route.path];
  return (
    <PageFrame kind={route.frame}>
      {page ? page() : <PlaceholderPage page={route.page} />}
    </PageFrame>
  );
}

function NotFound() {
  useDocumentTitle(NOT_FOUND_TITLE);
  return (
    <PageFrame kind="library">
      <NotFoundPage />
    </PageFrame>
  );
}

function LifecycleRedirect() {
  const target = lifecycleRedirect(useLocation().pathname);
  return target ? <Navigate to={target} replace /> : <NotFound />;
}

/** Menu items of the host ask for a route by raising "host-navigate" with the path. */
function useHostNavigation(): void {
  const navigate = useNavigate();
  useEffect(() => {
    const onNavigate = (event: Event) => {
      const detail = (event as CustomEvent<unknown>).detail;
      if (typeof detail === 'string' && detail !== '') navigate(detail);
    };
    window.addEventListener('host-navigate', onNavigate);
    return () => window.removeEventListener('host-navigate', onNavigate);
  }, [navigate]);
}

/**
 * Sign Out and Toggle Dark Mode act on every page. The planner answers them through its command
 * registry while it is shown; on any other page the shell does.
 */
function useHostAccountAndTheme(): void {
  const { toggleTheme } = useTheme();
  const { logout } = useUser();
  const navigate = useNavigate();
  const plannerShown = useLocation().pathname === '/planner';
  useEffect(() => {
    if (plannerShown) return undefined;
    // An unreachable service leaves the session as it is and the page where it was.
    const onSignOut = () =>
      void logout().then(
        () => navigate('/login'),
        () => undefined,
      );
    window.addEventListener('host-toggle-dark-mode', toggleTheme);
    window.addEventListener('host-sign-out', onSignOut);
    return () => {
      window.removeEventListener('host-toggle-dark-mode', toggleTheme);
      window.removeEventListener('host-sign-out', onSignOut);
    };
  }, [plannerShown, toggleTheme, logout, navigate]);
}

/**
 * A file handed to the application (a second launch, the system's "open with") belongs to the
 * planner; when another page is shown the shell keeps it and goes to the planner, which opens it.
 */
function useDeepLinkRouting(): void {
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const plannerShown = pathname === '/planner';
  useEffect(() => {
    if (plannerShown) return undefined;
    const onDeepLink = (event: Event) => {
      const urls = (event as CustomEvent<unknown>).detail;
      if (!Array.isArray(urls) || typeof urls[0] !== 'string') return;
      deferFileUrl(urls[0]);
      navigate('/planner');
    };
    window.addEventListener(HOST_DEEP_LINK_EVENT, onDeepLink);
    return () => window.removeEventListener(HOST_DEEP_LINK_EVENT, onDeepLink);
  }, [plannerShown, navigate]);
}

/**
 * Launched with a file (the system's "open with", a double-clicked project): the planner is
 * shown at once, and it opens the file itself.
 */
function useLaunchFileRouting(): void {
  const navigate = useNavigate();
  useEffect(() => {
    // The dashboard window shows the dashboard whatever the main window was launched with.
    if (!isHosted() || isDashboardWindow()) return undefined;
    let live = true;
    void readLaunchFile().then((file) => {
      if (live && file && window.location.pathname !== '/planner') navigate('/planner');
    });
    return () => {
      live = false;
    };
  }, [navigate]);
}

/** Outermost first; any page may read any of them. */
function ContextStack({ children }: { children: ReactNode }) {
  return (
    <ThemeProvider>
      <UserProvider>
        <FavouritesProvider>
          <PsychFavouritesProvider>
            <ArcProvider registryKey={REGISTRY_KEY}>{children}</ArcProvider>
          </PsychFavouritesProvider>
        </FavouritesProvider>
      </UserProvider>
    </ThemeProvider>
  );
}

function Shell() {
  useHostNavigation();
  useHostAccountAndTheme();
  useDeepLinkRouting();
  useLaunchFileRouting();
  useVisitReport();
  return (
    <>
      <div id="host-drag-region" data-host-drag-region="" />
      <UpdateBannerSlot />
      <Routes>
        {ROUTES.map((route) => (
          <Route key={route.path} path={route.path} element={<RoutePage route={route} />} />
        ))}
        <Route path="/lifecycle" element={<LifecycleRedirect />} />
        <Route path="/lifecycle/:stage" element={<LifecycleRedirect />} />
        <Route path="*" element={<NotFound />} />
      </Routes>
      <ScrollBar />
      <WhatsNewNotice />
      <UpdateRequiredSlot />
    </>
  );
}

export function App() {
  return (
    <ContextStack>
      <Shell />
    </ContextStack>
  );
}
