// The process-wide map from card id to card: built-ins always, service cards fetched on demand.
import type { CardId } from './boardTypes';
import type { PlannerCard } from './cards';
import {
  BUILT_IN_CARDS,
  cardFromPsych,
  cardFromTechnique,
  isPsychId,
  isTechniqueId,
  psychIdOf,
} from './cards';
import { isRecord } from './guards';

export interface FetchLikeResponse {
  ok: boolean;
  json(): Promise<unknown>;
}

export interface FetchLikeInit {
  method: 'GET' | 'POST';
  headers?: Record<string, string>;
  body?: string;
}

/**
 * The content client's request function: it takes a service path ("/api/…"), adds the base
 * address and headers, and resolves with the response. The model itself has no network.
 */
export type FetchLike = (path: string, init: FetchLikeInit) => Promise<FetchLikeResponse>;

/** Ids per batch request: long boards stay under the service's request-line limit. */
const BATCH_SIZE = 400;

async function responseData(response: Promise<FetchLikeResponse>): Promise<unknown> {
  const settled = await response;
  if (!settled.ok) return null;
  const body = await settled.json();
  return isRecord(body) ? body.data : null;
}

export class CardCache {
  private readonly cards = new Map<CardId, PlannerCard>();
  private readonly fetchFn: FetchLike | null;

  constructor(fetchFn: FetchLike | null = null) {
    this.fetchFn = fetchFn;
    this.addBuiltIns();
  }

  /** Put the built-in card types in (again): they are always resolvable. */
  addBuiltIns(): void {
    for (const card of BUILT_IN_CARDS) this.cards.set(card.id, card);
  }

  get(id: CardId): PlannerCard | undefined {
    return this.cards.get(id);
  }

  has(id: CardId): boolean {
    return this.cards.has(id);
  }

  /** Add a card the planner already holds, for instance one dropped from search results. */
  put(card: PlannerCard): void {
    this.cards.set(card.id, card);
  }

  /** Fetch every technique and psych card among `ids` that is not cached; failures are ignored. */
  async ensure(ids: Iterable<CardId | null | undefined>): Promise<void> {
    const techniques = new Set<CardId>();
    const psych = new Set<CardId>();
    for (const id of ids) {
      if (typeof id !== 'number' || this.cards.has(id)) continue;
      if (isTechniqueId(id)) techniques.add(id);
      else if (isPsychId(id)) psych.add(id);
    }
    await Promise.all([this.fetchTechniques([...techniques]), this.fetchPsychCards([...psych])]);
  }

  /** GET "/api/techniques/batch?ids=…" for the positive ids not yet cached. */
  async fetchTechniques(ids: readonly CardId[]): Promise<void> {
    const missing = ids.filter((id) => isTechniqueId(id) && !this.cards.has(id));
    const requests: Promise<void>[] = [];
    for (let start = 0; start < missing.length; start += BATCH_SIZE) {
      const batch = missing.slice(start, start + BATCH_SIZE);
      requests.push(
        this.request(
          `/api/techniques/batch?ids=${batch.join(',')}`,
          { method: 'GET' },
          cardFromTechnique,
        ),
      );
    }
    await Promise.all(requests);
  }

  /** GET "/api/techniques/<id>" for one technique card; the cached card when present. */
  async fetchTechnique(id: CardId): Promise<PlannerCard | null> {
    if (!this.cards.has(id) && isTechniqueId(id)) {
      await this.request(`/api/techniques/${id}`, { method: 'GET' }, cardFromTechnique);
    }
    return this.cards.get(id) ?? null;
  }

  /** POST "/api/psych-cards/by-ids" with the psych cards' own ids. */
  async fetchPsychCards(ids: readonly CardId[]): Promise<void> {
    const missing = ids.filter((id) => isPsychId(id) && !this.cards.has(id)).map(psychIdOf);
    if (missing.length === 0) return;
    await this.request(
      '/api/psych-cards/by-ids',
      {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ ids: missing }),
      },
      cardFromPsych,
    );
  }

  /** One request whose `data` (one record or a list) is read into cards; any failure is ignored. */
  private async request(
    path: string,
    init: FetchLikeInit,
    toCard: (record: unknown) => PlannerCard | null,
  ): Promise<void> {
    if (!this.fetchFn) return;
    try {
      const data = await responseData(this.fetchFn(path, init));
      const records = Array.isArray(data) ? data : [data];
      for (const record of records) {
        const card = toCard(record);
        if (card) this.cards.set(card.id, card);
      }
    } catch {
      // The service is optional: an unresolved card shows as an empty slot until it is reachable.
    }
  }
}
