// The links in account mail open the content service's own pages over plain HTTP, as a mail
// client or browser would, and what they do shows up in the real application afterwards.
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
  if (contentServiceMissing) console.warn(`Skipped the mail link tests: ${contentServiceMissing}`);
});

const PASSWORD = 'a lamp in the orchard';

/** The application against a fresh service, past its splash and what's-new notice. */
async function start(): Promise<{ app: RunningApp; service: ContentService }> {
  service = await startContentService();
  app = await launchAgainst(service.url);
  return { app, service };
}

/** What a browser gets for a link: status, the page's text and its guarding headers. */
async function openLink(link: string, init?: RequestInit) {
  const answer = await fetch(link, init);
  return {
    status: answer.status,
    type: answer.headers.get('content-type'),
    referrer: answer.headers.get('referrer-policy'),
    policy: answer.headers.get('content-security-policy') ?? '',
    text: await answer.text(),
  };
}

describe.skipIf(contentServiceMissing)('account mail links', () => {
  it('verifies an address registered in the app through the mailed web link, once', async () => {
    const { app, service } = await start();
    const page = app.page;
    const email = 'odile.farrant@example.test';

    await navigate(app, '/register?redirect=%2Faccount');
    await page.getByLabel('Name').fill('Odile Farrant');
    await page.getByLabel('Email').fill(email);
    await page.getByLabel('Password', { exact: true }).fill(PASSWORD);
    await page.getByLabel('Confirm Password').fill(PASSWORD);
    await page.getByRole('checkbox').check();
    await page.getByRole('button', { name: 'Create free account' }).click();
    await page.getByRole('heading', { name: 'Check your email' }).waitFor();

    await navigate(app, '/login?redirect=/account');
    await signIn(app, email, PASSWORD);
    await page
      .getByRole('alert')
      .filter({ hasText: 'Please verify your email address before signing in.' })
      .waitFor();

    const link = await service.mailedLink(email, '/verify');
    expect(link.startsWith(`${service.url}/verify?token=`)).toBe(true);
    const verified = await openLink(link);
    expect(verified.status).toBe(200);
    expect(verified.type).toBe('text/html; charset=utf-8');
    expect(verified.referrer).toBe('no-referrer');
    expect(verified.policy).toContain("default-src 'none'");
    expect(verified.text).toContain('Email verified');
    const again = await openLink(link);
    expect(again.status).toBe(400);
    expect(again.text).toContain('invalid or has already been used');

    await signIn(app, email, PASSWORD);
    await page.waitForURL('app://quillory/account');
    const profile = page.getByRole('region', { name: 'Profile' });
    await profile.waitFor();
    expect(await profile.textContent()).toContain(email);
  });

  it('sets a new password through the mailed reset form, which the app then signs in with', async () => {
    const { app, service } = await start();
    const page = app.page;
    const email = 'basil.enderby@example.test';
    const newPassword = 'pears ripening on the sill';
    const registered = await fetch(`${service.url}/api/auth/register`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ email, password: PASSWORD }),
    });
    expect(registered.status).toBe(202);
    expect((await openLink(await service.mailedLink(email, '/verify'))).status).toBe(200);

    await navigate(app, '/forgot-password');
    await page.getByLabel('Email address').fill(email);
    await page.getByRole('button', { name: 'Send reset link' }).click();
    await page.getByRole('heading', { name: 'Check your inbox' }).waitFor();

    const link = await service.mailedLink(email, '/reset');
    expect(link.startsWith(`${service.url}/reset?token=`)).toBe(true);
    const form = await openLink(link);
    expect(form.status).toBe(200);
    expect(form.text).toContain('Set a new password');
    const token = new URL(link).searchParams.get('token') ?? '';
    expect(form.text).toContain(`name="token" value="${token}"`);

    // The form as a browser posts it from the page: same origin, URL-encoded fields.
    const submit = (password: string, confirm: string) =>
      openLink(new URL('reset', link).href, {
        method: 'POST',
        headers: { 'Sec-Fetch-Site': 'same-origin', Origin: 'null' },
        body: new URLSearchParams({ token, password, confirm }),
      });
    const mismatch = await submit(newPassword, `${newPassword}?`);
    expect(mismatch.status).toBe(400);
    expect(mismatch.text).toContain('Passwords do not match.');
    const updated = await submit(newPassword, newPassword);
    expect(updated.status).toBe(200);
    expect(updated.text).toContain('Password updated');
    expect((await submit(newPassword, newPassword)).text).toContain(
      'invalid or has already been used',
    );

    await navigate(app, '/login?redirect=/account');
    await signIn(app, email, PASSWORD);
    await page.getByRole('alert').filter({ hasText: 'Invalid email or password.' }).waitFor();
    await signIn(app, email, newPassword);
    await page.waitForURL('app://quillory/account');
    await page.getByRole('heading', { name: 'Your Account' }).waitFor();
  });
});
