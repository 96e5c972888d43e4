// The service half of the card search: techniques and psych cards for the typed text, asked for
// a moment after the writer stops typing. Each new text aborts the request before it, and an
// answer is only taken while its text is still the latest, so a slow early answer can never
// replace a newer one.
import { cardFromPsych, cardFromTechnique } from '../../model';
import type { PlannerCard } from '../../model';

/** How long the search waits after the last keystroke before asking the service. */
export const SEARCH_DELAY_MS = 250;
export const TECHNIQUE_RESULT_LIMIT = 10;
export const PSYCH_RESULT_LIMIT = 6;

export interface SearchResponse {
  ok: boolean;
  json(): Promise<unknown>;
}

/** Fetches a service path ("/api/…"); the caller adds the service's address. */
export type SearchFetch = (path: string, init: { signal: AbortSignal }) => Promise<SearchResponse>;

export type SearchState =
  | { status: 'idle' }
  | { status: 'searching'; text: string }
  | { status: 'done'; text: string; techniques: PlannerCard[]; psych: PlannerCard[] };

export function techniqueSearchPath(text: string): string {
  return `/api/techniques?search=${encodeURIComponent(text)}&limit=${TECHNIQUE_RESULT_LIMIT}`;
}

export function psychSearchPath(text: string): string {
  return `/api/psych-cards/search?search=${encodeURIComponent(text)}&limit=${PSYCH_RESULT_LIMIT}`;
}

/** The cards of one answer; a failed or malformed answer gives none. */
async function cardsFrom(
  request: () => Promise<SearchResponse>,
  toCard: (record: unknown) => PlannerCard | null,
): Promise<PlannerCard[]> {
  try {
    const response = await request();
    if (!response.ok) return [];
    const body = await response.json();
    const data =
      typeof body === 'object' && body !== null ? (body as { data?: unknown }).data : null;
    if (!Array.isArray(data)) return [];
    return data.map(toCard).filter((card): card is PlannerCard => card !== null);
  } catch {
    return [];
  }
}

export class CardSearch {
  private latest = 0;
  private timer: ReturnType<typeof setTimeout> | null = null;
  private inFlight: AbortController | null = null;
  private state: SearchState = { status: 'idle' };

  constructor(
    private readonly fetchFn: SearchFetch,
    private readonly onChange: (state: SearchState) => void,
    private readonly delayMs = SEARCH_DELAY_MS,
  ) {}

  get current(): SearchState {
    return this.state;
  }

  /** The field's text changed: drop whatever is pending and search for this text. */
  setText(raw: string): void {
    const text = raw.trim();
    if (this.state.status !== 'idle' && this.state.text === text) return;
    const ticket = this.cancel();
    if (text === '') {
      this.publish({ status: 'idle' });
      return;
    }
    this.publish({ status: 'searching', text });
    this.timer = setTimeout(() => {
      this.timer = null;
      void this.run(ticket, text);
    }, this.delayMs);
  }

  /** Stop everything pending; answers still on their way are ignored. */
  dispose(): void {
    this.cancel();
  }

  private cancel(): number {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
    this.inFlight?.abort();
    this.inFlight = null;
    return ++this.latest;
  }

  private async run(ticket: number, text: string): Promise<void> {
    const controller = new AbortController();
    this.inFlight = controller;
    const { signal } = controller;
    const [techniques, psych] = await Promise.all([
      cardsFrom(() => this.fetchFn(techniqueSearchPath(text), { signal }), cardFromTechnique),
      cardsFrom(() => this.fetchFn(psychSearchPath(text), { signal }), cardFromPsych),
    ]);
    if (ticket !== this.latest) return;
    this.inFlight = null;
    this.publish({ status: 'done', text, techniques, psych });
  }

  private publish(state: SearchState): void {
    this.state = state;
    this.onChange(state);
  }
}
