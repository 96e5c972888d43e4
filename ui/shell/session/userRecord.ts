// What the interface reads of the service's user record, checked rather than trusted: the
// record arrives over the network and its fields are shown on screen.

export interface SessionUser {
  /** May be empty: naming yourself is optional. */
  name: string;
  email: string;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The user of an answer's `user` field, or null when it is absent or not a user. */
export function userFromAnswer(answer: unknown): SessionUser | null {
  if (!isRecord(answer) || !isRecord(answer.user)) return null;
  const { name, email } = answer.user;
  if (typeof email !== 'string' || email === '') return null;
  return { name: typeof name === 'string' ? name : '', email };
}
