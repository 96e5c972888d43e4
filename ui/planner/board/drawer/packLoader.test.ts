import { describe, expect, it } from 'vitest';
import { cardFromTechnique } from '../../model';
import type { CardId, PlannerCard } from '../../model';
import type { StarterPack } from '../logic';
import { PackLoader } from './packLoader';

const pack = (id: string, techniqueIds: number[]): StarterPack => ({
  id,
  name: id,
  emoji: '📖',
  description: '',
  techniqueIds,
});

const card = (id: number) => cardFromTechnique({ id, name: `Technique ${id}` }) as PlannerCard;

/** A card source over a fake service: `broken` ids answer null, `throwing` ids reject. */
function source(options: { cached?: number[]; broken?: number[]; throwing?: number[] } = {}) {
  const cache = new Map<CardId, PlannerCard>((options.cached ?? []).map((id) => [id, card(id)]));
  const requests: CardId[] = [];
  let running = 0;
  let mostAtOnce = 0;
  return {
    requests,
    mostAtOnce: () => mostAtOnce,
    get: (id: CardId) => cache.get(id),
    async fetchTechnique(id: CardId) {
      requests.push(id);
      running++;
      mostAtOnce = Math.max(mostAtOnce, running);
      await new Promise((resolve) => setTimeout(resolve, 1));
      running--;
      if (options.throwing?.includes(id)) throw new Error('offline');
      if (options.broken?.includes(id)) return null;
      cache.set(id, card(id));
      return cache.get(id)!;
    },
  };
}

describe('pack loader', () => {
  it('fetches the uncached cards one at a time, keeps pack order and skips failures', async () => {
    const cards = source({ cached: [2], broken: [3], throwing: [5] });
    const loader = new PackLoader(cards);
    const resolved = await loader.load(pack('p', [1, 2, 3, 4, 5, 6]));
    expect(resolved.map((c) => c.id)).toEqual([1, 2, 4, 6]);
    expect(cards.requests).toEqual([1, 3, 4, 5, 6]);
    expect(cards.mostAtOnce()).toBe(1);
  });

  it('keeps a complete pack for later and shares one run between overlapping opens', async () => {
    const cards = source();
    const loader = new PackLoader(cards);
    const thriller = pack('thriller', [7, 8]);
    expect(loader.ready(thriller)).toBeNull();
    const [first, second] = await Promise.all([loader.load(thriller), loader.load(thriller)]);
    expect(second).toBe(first);
    expect(loader.ready(thriller)).toBe(first);
    await loader.load(thriller);
    expect(cards.requests).toEqual([7, 8]);
  });

  it('asks again only for the cards a pack is still missing', async () => {
    const cards = source({ throwing: [8] });
    const loader = new PackLoader(cards);
    const horror = pack('horror', [7, 8, 9]);
    await loader.load(horror);
    expect(loader.ready(horror)).toBeNull();
    await loader.load(horror);
    expect(cards.requests).toEqual([7, 8, 9, 8]);
  });
});
