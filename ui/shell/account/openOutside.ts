// Addresses outside the application (the maker's terms, privacy policy and contact address)
// open in the system's browser or mail program, never inside the web view.
import { invoke } from '../../platform/host';

export async function openOutside(url: string): Promise<void> {
  try {
    await invoke('opener_open_url', { url });
  } catch {
    // Outside the host (a development server) a new window with no opener and no referrer
    // still reaches the address.
    window.open(url, '_blank', 'noopener,noreferrer');
  }
}
