// "Member since" in British order with the full month name: "4 March 2024".
const FORMAT = new Intl.DateTimeFormat('en-GB', { day: 'numeric', month: 'long', year: 'numeric' });

/** The date of an ISO time, or null when the service sent none or an unreadable one. */
export function memberSince(createdAt: string | null): string | null {
  if (!createdAt) return null;
  const time = Date.parse(createdAt);
  return Number.isNaN(time) ? null : FORMAT.format(time);
}
