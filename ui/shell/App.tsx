// The shell's router: every route of the interface, the redirects and the not-found page.
import { useEffect } from 'react';
import { Navigate, Route, Routes, useLocation, useNavigate } from 'react-router-dom';
import { DEFAULT_TITLE, NOT_FOUND_TITLE, ROUTES, lifecycleRedirect } from './routes';
import { PlaceholderPage } from './PlaceholderPage';
import { NotFoundPage } from './NotFoundPage';

function useDocumentTitle(title: string): void {
  useEffect(() => {
    document.title = title;
  }, [title]);
}

function TitledPage({ title, page }: { title: string; page: string }) {
  useDocumentTitle(title);
  return <PlaceholderPage page={page} />;
}

function NotFound() {
  useDocumentTitle(NOT_FOUND_TITLE);
  return <NotFoundPage />;
}

function LifecycleRedirect() {
  const { pathname } = useLocation();
  return <Navigate to={lifecycleRedirect(pathname) ?? '/quillory'} replace />;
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

export function App() {
  useHostNavigation();
  return (
    <>
      <div id="host-drag-region" data-host-drag-region="" />
      <Routes>
        {ROUTES.map((route) => (
          <Route
            key={route.path}
            path={route.path}
            element={<TitledPage title={route.title ?? DEFAULT_TITLE} page={route.page} />}
          />
        ))}
        <Route path="/lifecycle/*" element={<LifecycleRedirect />} />
        <Route path="/lifecycle" element={<LifecycleRedirect />} />
        <Route path="*" element={<NotFound />} />
      </Routes>
    </>
  );
}
