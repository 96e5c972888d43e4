// Entry point of every page document: installs the host bridge once and renders the router.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router-dom';
import '@fontsource/inter/400.css';
import '@fontsource/inter/600.css';
import '@fontsource/marcellus/400.css';
import './shell/global.css';
import { installHostBridge } from './shell/hostBridge';
import { scheduleSplashExit } from './shell/splash';
import { App } from './shell/App';

installHostBridge();
scheduleSplashExit();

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
