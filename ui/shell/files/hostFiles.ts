// The interface's only way to the user's files, the application's local data and the dashboard
// window. Each service catches its own failures, logs one fixed line and returns an empty
// result, so callers treat failure and cancellation alike and keep their previous state.
import { invoke } from '../../platform/host';
import type { FileFilter } from '../../platform/hostCommands';
import { bytesToBase64, fileNameOf, isPlainFileName, joinPath, singlePath } from './paths';

export interface SavedFile {
  name: string;
  path: string;
}

export interface OpenedFile extends SavedFile {
  content: string;
}

export interface ImportedFile {
  name: string;
  content: string;
}

const PROJECT_FILTER: FileFilter = { name: 'Scene Planner Project', extensions: ['qlry'] };
const SCRIVENER_FILTER: FileFilter = {
  name: 'Scrivener Export',
  extensions: ['opml', 'xml', 'md', 'markdown'],
};
export const PRINT_EXPORT_FILE = 'print-export.html';

export const DASHBOARD_WINDOW = {
  label: 'dashboard',
  url: 'planner/dashboard',
  title: 'Quillory — Dashboard',
  width: 1600,
  height: 900,
  minWidth: 900,
  minHeight: 600,
  resizable: true,
  transparent: true,
  theme: 'dark',
} as const;

async function askSavePath(suggestedName: string, filter: FileFilter): Promise<string | null> {
  const chosen = await invoke('dialog_save', { defaultPath: suggestedName, filters: [filter] });
  return singlePath(chosen);
}

async function askOpenPath(filter: FileFilter): Promise<string | null> {
  const chosen = await invoke('dialog_open', { filters: [filter] });
  return singlePath(chosen);
}

async function localDataPath(fileName: string): Promise<{ dir: string; path: string }> {
  if (!isPlainFileName(fileName)) throw new Error(`Not a file name: ${JSON.stringify(fileName)}`);
  const dir = await invoke('path_app_local_data_dir', {});
  return { dir, path: joinPath(dir, fileName) };
}

/** Save panel for a project file, then the text written there. Null when cancelled or failed. */
export async function hostSaveFile(text: string, suggestedName: string): Promise<SavedFile | null> {
  try {
    const path = await askSavePath(suggestedName, PROJECT_FILTER);
    if (path === null) return null;
    await invoke('fs_write_text_file', { path, contents: text });
    return { name: fileNameOf(path), path };
  } catch (error) {
    console.error('Host save error:', error);
    return null;
  }
}

export async function hostOpenFile(): Promise<OpenedFile | null> {
  try {
    const path = await askOpenPath(PROJECT_FILTER);
    if (path === null) return null;
    const content = await invoke('fs_read_text_file', { path });
    return { name: fileNameOf(path), path, content };
  } catch (error) {
    console.error('Host open error:', error);
    return null;
  }
}

export async function hostOpenScrivenerFile(): Promise<ImportedFile | null> {
  try {
    const path = await askOpenPath(SCRIVENER_FILTER);
    if (path === null) return null;
    const content = await invoke('fs_read_text_file', { path });
    return { name: fileNameOf(path), content };
  } catch (error) {
    console.error('Host open scrivener error:', error);
    return null;
  }
}

export async function hostSaveTextFile(
  text: string,
  suggestedName: string,
  filterName: string,
  extensions: string[],
): Promise<void> {
  try {
    const path = await askSavePath(suggestedName, { name: filterName, extensions });
    if (path === null) return;
    await invoke('fs_write_text_file', { path, contents: text });
  } catch (error) {
    console.error('Host save text file error:', error);
  }
}

export async function hostSaveBinaryFile(
  bytes: Uint8Array,
  suggestedName: string,
  filterName: string,
  extensions: string[],
): Promise<void> {
  try {
    const path = await askSavePath(suggestedName, { name: filterName, extensions });
    if (path === null) return;
    await invoke('fs_write_binary_file', { path, base64: bytesToBase64(bytes) });
  } catch (error) {
    console.error('Host save binary file error:', error);
  }
}

/** Writes to a path the user chose earlier (the project's bound file), without a panel. */
export async function hostWriteToPath(text: string, path: string): Promise<boolean> {
  try {
    await invoke('fs_write_text_file', { path, contents: text });
    return true;
  } catch (error) {
    console.error('Host write to path error:', error);
    return false;
  }
}

/**
 * Replaces a JSON file of the local data directory. On a fresh installation the directory does
 * not exist yet, so a failed write creates it and tries once more.
 */
export async function hostWriteJson(fileName: string, value: unknown): Promise<void> {
  try {
    const { dir, path } = await localDataPath(fileName);
    const contents = JSON.stringify(value);
    try {
      await invoke('fs_write_text_file', { path, contents });
      return;
    } catch {
      await invoke('fs_mkdir', { path: dir, recursive: true }).catch(() => undefined);
    }
    await invoke('fs_write_text_file', { path, contents });
  } catch (error) {
    console.error('Host write json error:', error);
  }
}

/** The parsed file, or null (quietly) when it is missing, unreadable or not JSON. */
export async function hostReadJson(fileName: string): Promise<unknown> {
  try {
    const { path } = await localDataPath(fileName);
    return JSON.parse(await invoke('fs_read_text_file', { path })) as unknown;
  } catch {
    return null;
  }
}

/** Hands an HTML page to the system's browser, where the writer prints it. */
export async function hostExportHtmlAndPrint(html: string): Promise<void> {
  try {
    const { dir, path } = await localDataPath(PRINT_EXPORT_FILE);
    await invoke('fs_mkdir', { path: dir, recursive: true });
    await invoke('fs_write_text_file', { path, contents: html });
    await invoke('open_file_with_default_app', { path });
  } catch (error) {
    console.error('Host export HTML error:', error);
  }
}

let openingDashboard: Promise<void> | null = null;

async function showOrCreateDashboard(): Promise<void> {
  try {
    if (await invoke('window_exists', { label: DASHBOARD_WINDOW.label })) {
      await invoke('window_show', { label: DASHBOARD_WINDOW.label });
      await invoke('window_set_focus', { label: DASHBOARD_WINDOW.label });
      return;
    }
  } catch (error) {
    console.error('Host open dashboard error:', error);
    return;
  }
  try {
    await invoke('window_create', { ...DASHBOARD_WINDOW });
  } catch (error) {
    console.error('Dashboard window error:', error);
  }
}

/** Shows the one dashboard window, creating it the first time. */
export function hostOpenDashboard(): Promise<void> {
  // Two quick presses share one request, so the second cannot race the first into a second
  // window.
  openingDashboard ??= showOrCreateDashboard().finally(() => {
    openingDashboard = null;
  });
  return openingDashboard;
}
