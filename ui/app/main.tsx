// Entry point of every page document: the host bridge (once), the splash, the analytics tag
// when one is configured, then the shell and its routes.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router-dom';
import '@fontsource/inter/400.css';
import '@fontsource/inter/500.css';
import '@fontsource/inter/600.css';
import '@fontsource/marcellus/400.css';
import '../shell/global.css';
import { App } from './App';
import { isDashboardWindow } from './routes';
import { answerSessionEnd, launchUrlGiven, readLaunchFile } from '../planner/workspace';
import { isHosted } from '../platform/host';
import {
  config,
  exposeServicesForDiagnostics,
  installAnalytics,
  installHostBridge,
  scheduleSplashExit,
} from '../shell';

const dashboardWindow = isDashboardWindow();
// The dashboard window's drag strip takes its own shade.
document.documentElement.classList.toggle('dashboard-window', dashboardWindow);
// A project given at launch (the main window's to open) is asked for before the first render,
// which it then overlaps.
if (isHosted() && !dashboardWindow) void readLaunchFile();
// Launched with a project, the window opens on the planner: its first frame is the page that
// opens the file, not the home page on the way there.
if (launchUrlGiven() && window.location.pathname === '/') {
  window.history.replaceState(null, '', '/planner');
}
installHostBridge();
scheduleSplashExit();
installAnalytics(config().analyticsMeasurementId);
exposeServicesForDiagnostics();
// When the session ends, the application quits without asking: pending work is written first.
if (!dashboardWindow) answerSessionEnd();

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
