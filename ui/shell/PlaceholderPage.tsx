// A page whose content has not landed yet: the product, the version and the page's name.
import { APP_VERSION, PRODUCT_NAME } from './version';

export function PlaceholderPage({ page }: { page: string }) {
  return (
    <main className="placeholder-page">
      <p className="placeholder-kicker">{page}</p>
      <h1 className="placeholder-title">{PRODUCT_NAME}</h1>
      <div className="placeholder-rule" />
      <p className="placeholder-line">The complete database of narrative technique.</p>
      <p className="placeholder-version">v{APP_VERSION}</p>
    </main>
  );
}
