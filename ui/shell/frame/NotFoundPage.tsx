// Shown for any path that is not a route of the interface: the navigation header above it (from
// the frame) and a link home, so a writer who lands here is never stranded.
import { Link } from 'react-router-dom';

export function NotFoundPage() {
  return (
    <main className="not-found-page">
      <div className="not-found-message">
        <h1>404</h1>
        <div className="not-found-divider" />
        <p>This page could not be found.</p>
      </div>
      <Link className="not-found-home" to="/">
        Back to the home page
      </Link>
    </main>
  );
}
