// One request of the account pages to the content service and what the pages read of its
// answer. The path is relative ("/api/…"): the request rewrite sends it to the service with
// the session. Messages from the service are plain text; the pages show them as text.

export interface ServiceAnswer {
  ok: boolean;
  status: number;
  /** False when the body was not JSON. */
  parsed: boolean;
  /** The JSON body when it is an object, otherwise an empty one. */
  body: Record<string, unknown>;
}

export interface ServiceRequest {
  method: 'GET' | 'POST' | 'DELETE';
  /** Sent as JSON with "Content-Type: application/json". */
  json?: Record<string, unknown>;
}

/** Sends the request; rejects only when the request itself fails (the service unreachable). */
export async function callService(path: string, request: ServiceRequest): Promise<ServiceAnswer> {
  const init: RequestInit = { method: request.method };
  if (request.json) {
    init.headers = { 'Content-Type': 'application/json' };
    init.body = JSON.stringify(request.json);
  }
  const response = await fetch(path, init);
  let body: unknown;
  let parsed = true;
  try {
    body = await response.json();
  } catch {
    parsed = false;
  }
  const record =
    typeof body === 'object' && body !== null && !Array.isArray(body)
      ? (body as Record<string, unknown>)
      : {};
  return { ok: response.ok, status: response.status, parsed, body: record };
}

/** The answer's `error` message for the writer, or the page's own text when there is none. */
export function errorMessage(answer: ServiceAnswer, fallback: string): string {
  const { error } = answer.body;
  return typeof error === 'string' && error.trim() !== '' ? error : fallback;
}

/** A text field of the answer, or null. */
export function textField(record: unknown, key: string): string | null {
  if (typeof record !== 'object' || record === null) return null;
  const value = (record as Record<string, unknown>)[key];
  return typeof value === 'string' ? value : null;
}
