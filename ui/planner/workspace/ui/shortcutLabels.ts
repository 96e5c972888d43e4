// Key labels in the platform's own notation.
import { isMacPlatform } from '../../../platform/os';

export function keyLabel(key: string, shift = false): string {
  if (isMacPlatform()) return `⌘${shift ? '⇧' : ''}${key}`;
  return `Ctrl+${shift ? 'Shift+' : ''}${key}`;
}
