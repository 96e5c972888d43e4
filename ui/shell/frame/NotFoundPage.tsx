// Shown for any path that is not a route of the interface.
export function NotFoundPage() {
  return (
    <main className="not-found-page">
      <h1>404</h1>
      <div className="not-found-divider" />
      <p>This page could not be found.</p>
    </main>
  );
}
