// The line under every page.
import { APP_VERSION } from '../version';

export function Footer() {
  return (
    <footer className="page-footer">
      <span>Quillory | Professional Writing and Plotting Tools.</span>
      <span className="page-footer-version">v{APP_VERSION}</span>
    </footer>
  );
}
