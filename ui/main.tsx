// Entry point of every page document: the host bridge (once), the splash, the analytics tag
// when one is configured, then the shell and its routes.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router-dom';
import '@fontsource/inter/400.css';
import '@fontsource/inter/500.css';
import '@fontsource/inter/600.css';
import '@fontsource/marcellus/400.css';
import './shell/global.css';
import { App } from './shell/App';
import { config } from './shell/config';
import { exposeServicesForDiagnostics } from './shell/diagnostics';
import { installHostBridge } from './shell/hostBridge';
import { scheduleSplashExit } from './shell/splash';
import { installAnalytics } from './shell/visits/analytics';

// The dashboard window's drag strip takes its own shade.
document.documentElement.classList.toggle(
  'dashboard-window',
  window.location.pathname.startsWith('/planner/dashboard'),
);
installHostBridge();
scheduleSplashExit();
installAnalytics(config().analyticsMeasurementId);
exposeServicesForDiagnostics();

const container = document.getElementById('root');
if (container) {
  createRoot(container).render(
    <StrictMode>
      <BrowserRouter>
        <App />
      </BrowserRouter>
    </StrictMode>,
  );
}
