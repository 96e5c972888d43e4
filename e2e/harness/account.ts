// Steps the account specs share: the application started against a content service, a route
// change as the host's menu asks for one, and signing in through the page's form.
import { launchApp } from './app';
import type { RunningApp } from './app';

/** The application against `serviceUrl`, past its splash and what's-new notice. */
export async function launchAgainst(serviceUrl: string): Promise<RunningApp> {
  const app = await launchApp({ env: { QUILLORY_CONTENT_URL: serviceUrl } });
  await app.dismissWhatsNew();
  await app.page.locator('#splash').waitFor({ state: 'detached' });
  return app;
}

/** A route change inside the document, the way the host's menu asks for one. */
export async function navigate(target: RunningApp, path: string): Promise<void> {
  await target.page.evaluate(
    (detail) => window.dispatchEvent(new CustomEvent('host-navigate', { detail })),
    path,
  );
  await target.page.waitForURL(`app://quillory${path}`);
}

export async function signIn(target: RunningApp, email: string, password: string): Promise<void> {
  const page = target.page;
  await page.getByLabel('Email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign In' }).click();
}
