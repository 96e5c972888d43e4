// A page whose content has not landed yet: the product and the page's name.
import { PRODUCT_LINE, PRODUCT_NAME } from '../version';

export function PlaceholderPage({ page }: { page: string }) {
  return (
    <main className="placeholder-page">
      <p className="placeholder-kicker">{page}</p>
      <h1 className="placeholder-title">{PRODUCT_NAME}</h1>
      <div className="placeholder-rule" />
      <p className="placeholder-line">{PRODUCT_LINE}</p>
    </main>
  );
}
