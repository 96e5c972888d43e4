// The account page in the real application against the real content service: renaming,
// changing the password and deleting the account, each checked at the service afterwards.
import { afterAll, afterEach, describe, expect, it } from 'vitest';
import type { RunningApp } from '../harness/app';
import { launchAgainst, navigate } from '../harness/account';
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
  if (contentServiceMissing)
    console.warn(`Skipped the account page tests: ${contentServiceMissing}`);
});

const EMAIL = 'haru.lindqvist@example.test';
const PASSWORD = 'moss on the north wall';

describe.skipIf(contentServiceMissing)('account page', () => {
  it('renames, changes the password and deletes the account', async () => {
    service = await startContentService();
    await service.createVerifiedAccount({ email: EMAIL, password: PASSWORD, name: 'Haru' });
    app = await launchAgainst(service.url);
    const page = app.page;

    // Signed out, the page sends the writer to sign in and back.
    await navigate(app, '/account');
    await page.waitForURL('app://quillory/login?redirect=/account');
    await page.getByLabel('Email').fill(EMAIL);
    await page.getByLabel('Password', { exact: true }).fill(PASSWORD);
    await page.getByRole('button', { name: 'Sign In' }).click();
    await page.waitForURL('app://quillory/account');
    await page.getByRole('heading', { name: 'Your Account' }).waitFor();
    const profile = page.getByRole('region', { name: 'Profile' });
    expect(await profile.textContent()).toContain(EMAIL);
    expect(await profile.textContent()).toMatch(/Member since\d{1,2} [A-Z][a-z]+ \d{4}/);

    // Escape throws the draft away; Enter saves it, trimmed.
    const nameField = profile.getByRole('textbox', { name: 'Name' });
    await profile.getByRole('button', { name: 'Edit' }).click();
    await nameField.fill('Somebody else');
    await nameField.press('Escape');
    await profile.getByText('Haru', { exact: true }).waitFor();
    await profile.getByRole('button', { name: 'Edit' }).click();
    expect(await nameField.evaluate((el) => el === document.activeElement)).toBe(true);
    await nameField.fill('  Haru Lindqvist ');
    await nameField.press('Enter');
    await profile.getByRole('status').filter({ hasText: 'Name updated.' }).waitFor();
    await profile.getByText('Haru Lindqvist', { exact: true }).waitFor();
    await page.getByRole('button', { name: 'Account', exact: true }).click();
    await page.locator('.nav-account-name').filter({ hasText: 'Haru Lindqvist' }).waitFor();
    await page.getByRole('button', { name: 'Account', exact: true }).click();

    const passwords = page.getByRole('region', { name: 'Change Password' });
    const current = passwords.getByLabel('Current password');
    const next = passwords.getByLabel(/^New password/);
    const confirm = passwords.getByLabel('Confirm new password');
    const update = passwords.getByRole('button', { name: 'Update password' });
    const newPassword = 'tide tables and tea';
    await current.fill(PASSWORD);
    await next.fill(newPassword);
    await confirm.fill(`${newPassword}.`);
    await update.click();
    await passwords.getByRole('alert').filter({ hasText: 'New passwords do not match' }).waitFor();
    await current.fill('not the password at all');
    await confirm.fill(newPassword);
    await update.click();
    const refused = passwords.getByRole('alert');
    await refused.waitFor();
    expect(await refused.textContent()).not.toBe('New passwords do not match');
    await current.fill(PASSWORD);
    await update.click();
    await passwords
      .getByRole('status')
      .filter({ hasText: 'Password updated successfully.' })
      .waitFor();
    expect([
      await current.inputValue(),
      await next.inputValue(),
      await confirm.inputValue(),
    ]).toEqual(['', '', '']);
    expect(await service.signInStatus(EMAIL, PASSWORD)).toBe(401);
    expect(await service.signInStatus(EMAIL, newPassword)).toBe(200);

    const removal = page.getByRole('region', { name: 'Delete Account' });
    const remove = removal.getByRole('button', { name: 'Delete my account permanently' });
    const word = removal.getByPlaceholder('DELETE');
    for (const typed of ['delete', 'DELETE ', 'DELET']) {
      await word.fill(typed);
      expect(await remove.isDisabled()).toBe(true);
    }
    await word.fill('DELETE');
    await remove.click();
    await page.waitForURL('app://quillory/?deleted=1');
    await page.getByRole('link', { name: 'SIGN IN' }).waitFor();
    expect(await page.evaluate(() => localStorage.getItem('auth-token'))).toBeNull();
    expect(await service.signInStatus(EMAIL, newPassword)).toBe(401);
  });
});
