// Starter packs resolved to cards. A pack's cards are fetched one by one (the service answers
// one technique per request and a pack is only a couple of dozen cards); a card that cannot be
// fetched is left out. A pack whose every card resolved is kept for the life of the app; one
// with gaps is shown as it is and asks again for the missing cards the next time it is opened.
import type { CardId, PlannerCard } from '../../model';
import type { StarterPack } from '../logic';

/** The part of the card cache the loader needs. */
export interface PackCardSource {
  get(id: CardId): PlannerCard | undefined;
  /** The card, fetched from the service when not cached; null when it cannot be had. */
  fetchTechnique(id: CardId): Promise<PlannerCard | null>;
}

export class PackLoader {
  private readonly complete = new Map<string, PlannerCard[]>();
  private readonly pending = new Map<string, Promise<PlannerCard[]>>();

  constructor(private readonly source: PackCardSource) {}

  /** The pack's cards when they are already at hand, so the drawer can skip "Loading pack…". */
  ready(pack: StarterPack): PlannerCard[] | null {
    return this.complete.get(pack.id) ?? null;
  }

  load(pack: StarterPack): Promise<PlannerCard[]> {
    const done = this.complete.get(pack.id);
    if (done) return Promise.resolve(done);
    let running = this.pending.get(pack.id);
    if (!running) {
      running = this.resolve(pack).finally(() => this.pending.delete(pack.id));
      this.pending.set(pack.id, running);
    }
    return running;
  }

  private async resolve(pack: StarterPack): Promise<PlannerCard[]> {
    const cards: PlannerCard[] = [];
    for (const id of pack.techniqueIds) {
      let card = this.source.get(id) ?? null;
      if (!card) {
        try {
          card = await this.source.fetchTechnique(id);
        } catch {
          card = null;
        }
      }
      if (card) cards.push(card);
    }
    if (cards.length === pack.techniqueIds.length) this.complete.set(pack.id, cards);
    return cards;
  }
}
