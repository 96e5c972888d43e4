// The update notices' one action: the download page in the system browser, then this window
// closes so the writer can install the new version.
import { invoke } from '../../platform/host';

export const CLOSE_DELAY_MS = 600;

function isWebAddress(url: string): boolean {
  return /^https?:\/\//i.test(url);
}

export async function quitAndDownload(downloadUrl: string): Promise<void> {
  if (isWebAddress(downloadUrl)) {
    try {
      await invoke('opener_open_url', { url: downloadUrl });
    } catch {
      // Without the host's opener a new window with no opener and no referrer still gets the
      // address to the system browser.
      window.open(downloadUrl, '_blank', 'noopener,noreferrer');
    }
  }
  await new Promise((resolve) => window.setTimeout(resolve, CLOSE_DELAY_MS));
  await invoke('window_close', {}).catch(() => undefined);
}
