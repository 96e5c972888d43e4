// A page announced but not yet open.
import { PRODUCT_LINE, PRODUCT_NAME } from '../version';

export function ComingSoonPage() {
  return (
    <main className="placeholder-page">
      <h1 className="placeholder-title">{PRODUCT_NAME}</h1>
      <div className="placeholder-rule" />
      <p className="placeholder-line">{PRODUCT_LINE} Coming soon.</p>
    </main>
  );
}
