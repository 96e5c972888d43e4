// How a card's uses on the planner's boards are named.
import type { UsageRecord } from '../../shell';

/** A slot by its title, or by its place on the board when it has none. */
export function usageLabel(usage: UsageRecord): string {
  const title = usage.slotTitle?.trim();
  return title ? title : `Scene ${usage.slotIndex + 1}`;
}

/** The pill's text: the one usage's slot, or the count of them. */
export function usagePill(usages: readonly UsageRecord[]): string | null {
  if (usages.length === 0) return null;
  if (usages.length === 1) return usageLabel(usages[0]);
  return `In Arc · ${usages.length}`;
}
