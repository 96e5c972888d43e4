// Signing up, verifying, signing in and out, and resetting a password, in the real application
// against the real content service; the links come from the service's outbox like real mail.
import { afterAll, afterEach, describe, expect, it } from 'vitest';
import type { RunningApp } from '../harness/app';
import { launchAgainst, navigate, signIn } from '../harness/account';
import { contentServiceMissing, startContentService } from '../harness/contentService';
import type { ContentService } from '../harness/contentService';

let app: RunningApp | undefined;
let service: ContentService | undefined;
afterEach(async () => {
  await app?.kill();
  app = undefined;
  await service?.stop();
  service = undefined;
});
afterAll(() => {
  if (contentServiceMissing) console.warn(`Skipped the account tests: ${contentServiceMissing}`);
});

const PASSWORD = 'a quiet harbour at dusk';

/** The application against a fresh service, past its splash and what's-new notice. */
async function start(): Promise<{ app: RunningApp; service: ContentService }> {
  // Mailed links lead to the app's own pages here, which these specs follow; the service's web
  // pages for the same links have a spec of their own.
  service = await startContentService({ extraArgs: ['--mail-link-base', 'app://quillory'] });
  app = await launchAgainst(service.url);
  return { app, service };
}

const storedToken = (target: RunningApp) =>
  target.page.evaluate(() => localStorage.getItem('auth-token'));

describe.skipIf(contentServiceMissing)('account access', () => {
  it('registers, verifies through the mailed link, signs in to the planner and signs out', async () => {
    const { app, service } = await start();
    const page = app.page;
    const email = 'wren.calloway@example.test';
    const registrations: string[] = [];
    page.on('request', (request) => {
      if (request.url().endsWith('/api/auth/register')) registrations.push(request.method());
    });

    await navigate(app, '/register?redirect=%2Fplanner');
    await page.getByLabel('Name').fill('Wren Calloway');
    await page.getByLabel('Email').fill(email);
    await page.getByLabel('Password', { exact: true }).fill(PASSWORD);
    await page.getByLabel('Confirm Password').fill(`${PASSWORD}!`);
    const create = page.getByRole('button', { name: 'Create free account' });
    expect(await create.isDisabled()).toBe(true);
    await page.getByRole('checkbox').check();
    await create.click();
    await page.getByRole('alert').filter({ hasText: 'Passwords do not match' }).waitFor();
    expect(registrations).toEqual([]);

    await page.getByLabel('Confirm Password').fill(PASSWORD);
    await create.click();
    await page.waitForURL('app://quillory/check-email?redirect=%2Fplanner');
    await page.getByRole('heading', { name: 'Check your email' }).waitFor();
    expect(registrations.filter((m) => m === 'POST')).toHaveLength(1);

    // Before the address is verified the service refuses, and its reason is shown as written.
    await navigate(app, '/login');
    await signIn(app, email, PASSWORD);
    await page
      .getByRole('alert')
      .filter({ hasText: 'Please verify your email address before signing in.' })
      .waitFor();

    const link = await service.mailedLink(email, '/verify-email');
    await page.goto(link);
    await page.getByRole('heading', { name: 'Email verified!' }).waitFor();
    expect(
      await page.getByRole('link', { name: "Click here if you're not redirected" }).count(),
    ).toBe(1);
    await page.waitForURL('app://quillory/login', { timeout: 6000 });

    await navigate(app, '/login?redirect=/planner');
    await signIn(app, email, PASSWORD);
    await page.waitForURL('app://quillory/planner');
    expect(await storedToken(app)).toMatch(/^\w{20,}$/);

    await navigate(app, '/');
    await page.getByRole('button', { name: 'Account', exact: true }).click();
    await page.getByText('Wren Calloway').waitFor();
    await page.getByRole('button', { name: 'SIGN OUT' }).click();
    await page.waitForURL('app://quillory/login');
    expect(await storedToken(app)).toBeNull();
    await page.getByRole('link', { name: 'SIGN IN' }).waitFor();
  });

  it('signs in through the cookie alone, keeps unsafe redirects home, and keeps the session when sign-out cannot reach the service', async () => {
    const { app, service } = await start();
    const page = app.page;
    const email = 'ines.okafor@example.test';
    await service.createVerifiedAccount({ email, password: PASSWORD, name: 'Inès Okafor' });

    // The service's sign-in answer, minus its token: only the cookie carries the session.
    const cdp = await page.context().newCDPSession(page);
    cdp.on('Fetch.requestPaused', (event) => {
      void withoutToken(cdp, event as FetchPaused);
    });
    await cdp.send('Fetch.enable', {
      patterns: [{ urlPattern: '*/api/auth/login', requestStage: 'Response' }],
    });

    await navigate(app, '/login?redirect=//elsewhere.test/path');
    await signIn(app, email, PASSWORD);
    await page.waitForURL('app://quillory/');
    await page.getByRole('button', { name: 'Account', exact: true }).waitFor();
    expect(await storedToken(app)).toBeNull();

    // A new document resolves the user again, from the cookie.
    await page.reload();
    await page.getByRole('button', { name: 'Account', exact: true }).click();
    await page.getByText(email).waitFor();

    await service.stop();
    await page.getByRole('button', { name: 'SIGN OUT' }).click();
    await page.waitForTimeout(500);
    expect(page.url()).toBe('app://quillory/');
    expect(await page.getByRole('link', { name: 'SIGN IN' }).count()).toBe(0);
  });

  it('resets a password through the mailed link, and offers a new link when it has expired', async () => {
    const { app, service } = await start();
    const page = app.page;
    const email = 'teodor.vance@example.test';
    const newPassword = 'lanterns along the quay';
    await service.createVerifiedAccount({ email, password: PASSWORD });

    await navigate(app, '/reset-password');
    await page.getByText('This reset link is invalid or has expired.').waitFor();
    await page.getByRole('link', { name: 'Request a new reset link' }).click();
    await page.waitForURL('app://quillory/forgot-password');

    const sendLink = async () => {
      await page.getByLabel('Email address').fill(email);
      await page.getByRole('button', { name: 'Send reset link' }).click();
      await page.getByRole('heading', { name: 'Check your inbox' }).waitFor();
    };
    await sendLink();
    expect(await page.locator('strong').filter({ hasText: email }).count()).toBe(1);
    const expired = await service.mailedLink(email, '/reset-password');
    service.expireTokens('reset-password');

    await page.goto(expired);
    await page.getByLabel('New password', { exact: true }).fill(newPassword);
    await page.getByLabel('Confirm new password').fill(`${newPassword}?`);
    await page.getByRole('button', { name: 'Update password' }).click();
    await page.getByRole('alert').filter({ hasText: 'Passwords do not match' }).waitFor();
    await page.getByLabel('Confirm new password').fill(newPassword);
    await page.getByRole('button', { name: 'Update password' }).click();
    const refusal = page.getByRole('alert').filter({ hasText: 'expired' });
    await refusal.waitFor();
    await refusal.getByRole('link', { name: 'Request a new link' }).click();
    await page.waitForURL('app://quillory/forgot-password');

    await sendLink();
    await page.getByRole('button', { name: 'try again' }).click();
    await page.getByLabel('Email address').waitFor();
    const fresh = await service.mailedLink(email, '/reset-password');
    expect(fresh).not.toBe(expired);
    await page.goto(fresh);
    await page.getByLabel('New password', { exact: true }).fill(newPassword);
    await page.getByLabel('Confirm new password').fill(newPassword);
    await page.getByRole('button', { name: 'Update password' }).click();
    await page.getByRole('heading', { name: 'Password updated' }).waitFor();
    await page.waitForURL('app://quillory/login', { timeout: 6000 });
    expect(await service.signInStatus(email, PASSWORD)).toBe(401);
    expect(await service.signInStatus(email, newPassword)).toBe(200);
  });

  it('leads from an expired verification link to a resend whose new link verifies once', async () => {
    const { app, service } = await start();
    const page = app.page;
    const email = 'pell.marchetti@example.test';
    await navigate(app, '/register');
    await page.getByLabel('Email').fill(email);
    await page.getByLabel('Password', { exact: true }).fill(PASSWORD);
    await page.getByLabel('Confirm Password').fill(PASSWORD);
    await page.getByRole('checkbox').check();
    await page.getByRole('button', { name: 'Create free account' }).click();
    await page.waitForURL('app://quillory/check-email');
    const link = await service.mailedLink(email, '/verify-email');
    service.expireTokens('verify-email');

    await page.goto(link);
    await page.getByRole('heading', { name: 'Link expired' }).waitFor();
    await page.getByRole('link', { name: 'Resend verification email' }).click();
    await page.waitForURL('app://quillory/check-email');
    const resend = page.getByRole('button', { name: 'Resend verification email' });
    expect(await resend.isDisabled()).toBe(true);
    await page.getByPlaceholder('Enter your email').fill(email);
    await resend.click();
    await page.getByText('Verification email resent. Check your inbox.').waitFor();
    const renewed = await service.mailedLink(email, '/verify-email');
    expect(renewed).not.toBe(link);

    await page.goto(renewed);
    await page.getByRole('heading', { name: 'Email verified!' }).waitFor();
    await page.goto(renewed);
    await page.getByRole('heading', { name: 'Invalid link' }).waitFor();
  });
});

interface FetchPaused {
  requestId: string;
  request: { method: string };
  responseStatusCode?: number;
  responseHeaders?: Array<{ name: string; value: string }>;
}

/** Lets the real sign-in answer through with its cookie but without the `token` field. */
async function withoutToken(
  cdp: { send(method: string, params?: object): Promise<unknown> },
  event: FetchPaused,
): Promise<void> {
  if (event.request.method !== 'POST') {
    await cdp.send('Fetch.continueRequest', { requestId: event.requestId });
    return;
  }
  const { body, base64Encoded } = (await cdp.send('Fetch.getResponseBody', {
    requestId: event.requestId,
  })) as { body: string; base64Encoded: boolean };
  const answer = JSON.parse(base64Encoded ? Buffer.from(body, 'base64').toString() : body) as {
    token?: string;
  };
  delete answer.token;
  await cdp.send('Fetch.fulfillRequest', {
    requestId: event.requestId,
    responseCode: event.responseStatusCode ?? 200,
    responseHeaders: event.responseHeaders ?? [],
    body: Buffer.from(JSON.stringify(answer)).toString('base64'),
  });
}
