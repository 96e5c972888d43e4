// The two requests behind the user service. Both go through the page's fetch, so the request
// rewrite sends them to the content service with the stored token and the session cookie.
import type { SessionUser } from './userRecord';
import { userFromAnswer } from './userRecord';

type Fetch = typeof fetch;

/**
 * The signed-in user according to the service, or null. Never rejects: an unreachable service
 * or an answer that is not JSON leaves the writer signed out.
 */
export async function fetchCurrentUser(send: Fetch = fetch): Promise<SessionUser | null> {
  try {
    const response = await send('/api/auth/me', { method: 'GET' });
    return userFromAnswer(await response.json());
  } catch (error) {
    console.warn('Session check error:', error);
    return null;
  }
}

/**
 * Ends the session at the service. Rejects when the service cannot be reached, so that the
 * caller keeps the session rather than pretend it has ended; any answer counts as signed out.
 */
export async function endSession(send: Fetch = fetch): Promise<void> {
  await send('/api/auth/logout', { method: 'POST' });
}
