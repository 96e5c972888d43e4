// The interface's only way to the user's files, the application's local data and the dashboard
// window. Each service catches its own failures, logs one fixed line and returns an empty
// result, so callers treat failure and cancellation alike and keep their previous state — except
// hostOpenFile, whose caller must tell the writer why the chosen file did not open.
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

/**
 * Text to write: whole, or as pieces that joined in order make the text (a long document handed
 * over while it is being serialised). Pieces are read once.
 */
export type TextSource = string | Iterable<string>;

/**
 * Longer texts cross the bridge in parts of at most this many UTF-16 units. Encoding one bridge
 * message blocks the page for roughly 40 ms per megabyte, so sending a part costs about 5 ms,
 * and making it from a document's pieces about as much again.
 */
export const TEXT_PART_LENGTH = 128 * 1024;
/** The longest a long write waits for the frame before it, when the window paints none. */
const PAINT_WAIT_MS = 50;
/** Parts sent before the first of them must have been written. */
const PARTS_IN_FLIGHT = 4;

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

/** The local data directory does not move while the application runs: asked for once. */
let dataDir: Promise<string> | null = null;

async function localDataPath(fileName: string): Promise<{ dir: string; path: string }> {
  if (!isPlainFileName(fileName)) throw new Error(`Not a file name: ${JSON.stringify(fileName)}`);
  if (!dataDir) {
    const asked = invoke('path_app_local_data_dir', {});
    dataDir = asked;
    // A failed answer is not kept: the next call asks again.
    asked.catch(() => {
      if (dataDir === asked) dataDir = null;
    });
  }
  const dir = await dataDir;
  return { dir, path: joinPath(dir, fileName) };
}

const isHighSurrogate = (code: number): boolean => code >= 0xd800 && code <= 0xdbff;

/**
 * The pieces regrouped into parts of at most `size` UTF-16 units, in order. A cut never falls
 * inside a surrogate pair: each part is converted to UTF-8 on its own, where half a pair would
 * become a replacement character.
 */
export function* textParts(source: TextSource, size = TEXT_PART_LENGTH): Generator<string> {
  const limit = Math.max(2, size);
  // Pieces are gathered and joined once per part: adding thousands of small strings one by one
  // builds a deep rope that costs more to flatten than the text it holds.
  let pending: string[] = [];
  let length = 0;
  for (const piece of typeof source === 'string' ? [source] : source) {
    pending.push(piece);
    length += piece.length;
    if (length < limit) continue;
    let text = pending.join('');
    while (text.length >= limit) {
      const cut = isHighSurrogate(text.charCodeAt(limit - 1)) ? limit - 1 : limit;
      yield text.slice(0, cut);
      text = text.slice(cut);
    }
    pending = [text];
    length = text.length;
  }
  const rest = pending.join('');
  if (rest.length > 0) yield rest;
}

/** Resolves once the next frame has been painted, or after `PAINT_WAIT_MS` when none comes. */
function afterNextPaint(): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, PAINT_WAIT_MS);
    if (typeof requestAnimationFrame !== 'function') return;
    requestAnimationFrame(() => {
      clearTimeout(timer);
      // A task queued from an animation-frame callback runs after that frame's paint.
      setTimeout(resolve, 0);
    });
  });
}

/** A macrotask boundary, so that input and painting can run between the parts of a write. */
function nextTask(): Promise<void> {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

/**
 * Writes the text in parts: the host keeps them in a temporary file beside the target and
 * replaces the target only on commit, so a failed or interrupted write leaves it as it was.
 */
async function writeTextInParts(path: string, source: TextSource): Promise<void> {
  // A long write usually follows an edit: the frame that shows the edit goes first, and the parts
  // follow it instead of holding it back (a hidden window paints nothing, so the wait is short).
  await afterNextPaint();
  const id = await invoke('fs_write_text_begin', { path });
  try {
    const sent: Array<Promise<null>> = [];
    // Making a part (serialising, when the text comes in pieces) and sending it are separate
    // tasks, each short enough for the page to answer input between them.
    for (const part of textParts(source)) {
      await nextTask();
      const appended = invoke('fs_write_text_append', { id, contents: part });
      // Awaited below; a failure must not surface as unhandled before then.
      appended.catch(() => undefined);
      sent.push(appended);
      if (sent.length >= PARTS_IN_FLIGHT) await sent.shift();
      await nextTask();
    }
    await Promise.all(sent);
    await invoke('fs_write_text_commit', { id });
  } catch (error) {
    await invoke('fs_write_text_abort', { id }).catch(() => undefined);
    throw error;
  }
}

/** Short texts go in one message; long ones and texts given in pieces go in parts. */
async function writeText(path: string, text: TextSource): Promise<void> {
  if (typeof text === 'string' && text.length <= TEXT_PART_LENGTH) {
    await invoke('fs_write_text_file', { path, contents: text });
    return;
  }
  await writeTextInParts(path, text);
}

/** Save panel for a project file, then the text written there. Null when cancelled or failed. */
export async function hostSaveFile(
  text: TextSource,
  suggestedName: string,
): Promise<SavedFile | null> {
  try {
    const path = await askSavePath(suggestedName, PROJECT_FILTER);
    if (path === null) return null;
    await writeText(path, text);
    return { name: fileNameOf(path), path };
  } catch (error) {
    console.error('Host save error:', error);
    return null;
  }
}

/**
 * Open panel for a project file, then its text (UTF-8, or UTF-16 with a byte-order mark). Null
 * when the panel is cancelled or cannot be shown. When the chosen file cannot be read (missing,
 * unreadable) it rejects with an Error whose message is the host's, naming the file and the
 * reason — "Could not read /home/w/Story.qlry: No such file or directory" — for the caller to
 * show.
 */
export async function hostOpenFile(): Promise<OpenedFile | null> {
  const path = await hostChooseProjectFile();
  if (path === null) return null;
  return { name: fileNameOf(path), path, content: await hostReadTextFile(path) };
}

/** The open panel for a project file: the chosen path, or null when cancelled or not shown. */
export async function hostChooseProjectFile(): Promise<string | null> {
  try {
    return await askOpenPath(PROJECT_FILTER);
  } catch (error) {
    console.error('Host open error:', error);
    return null;
  }
}

/**
 * The text of a file the page may read. Rejects with an Error whose message is the host's,
 * naming the file and the reason.
 */
export async function hostReadTextFile(path: string): Promise<string> {
  try {
    return await invoke('fs_read_text_file', { path });
  } catch (error) {
    console.error('Host open error:', error);
    throw error instanceof Error ? error : new Error(`Could not read ${path}: ${String(error)}`);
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
    await writeText(path, text);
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

/**
 * Writes to a path the user chose earlier (the project's bound file), without a panel. A long
 * text, or one given in pieces, goes in parts and replaces the file only once all of it is there.
 */
export async function hostWriteToPath(text: TextSource, path: string): Promise<boolean> {
  try {
    await writeText(path, text);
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
  return hostWriteJsonText(fileName, JSON.stringify(value));
}

/**
 * `hostWriteJson` for a value already serialised (the caller has its text at hand), or for text
 * made in pieces as it is sent: then `contents` makes the pieces, once per attempt.
 */
export async function hostWriteJsonText(
  fileName: string,
  contents: string | (() => TextSource),
): Promise<void> {
  const text = (): TextSource => (typeof contents === 'function' ? contents() : contents);
  try {
    const { dir, path } = await localDataPath(fileName);
    try {
      await writeText(path, text());
      return;
    } catch {
      await invoke('fs_mkdir', { path: dir, recursive: true }).catch(() => undefined);
    }
    await writeText(path, text());
  } catch (error) {
    console.error('Host write json error:', error);
  }
}

/** Where the host serves the file the application was launched with, to its own pages. */
const LAUNCH_FILE_ROUTE = '/~launch-file';

/** The request the document's head started for the launch file (see index.html), once. */
function takeEarlyLaunchRequest(): XMLHttpRequest | null {
  const holder = window as { __QUILLORY_LAUNCH_REQUEST__?: unknown };
  const request = holder.__QUILLORY_LAUNCH_REQUEST__;
  delete holder.__QUILLORY_LAUNCH_REQUEST__;
  return request instanceof XMLHttpRequest ? request : null;
}

function startLaunchRequest(): XMLHttpRequest {
  // The engine of this host lets pages fetch from their own scheme only by XMLHttpRequest.
  const request = new XMLHttpRequest();
  request.open('GET', LAUNCH_FILE_ROUTE);
  request.overrideMimeType('application/json; charset=utf-8');
  request.send();
  return request;
}

/** The text of a launch-file request, whether it has already finished or not. */
function launchFileText(request: XMLHttpRequest): Promise<string> {
  return new Promise((resolve, reject) => {
    const settle = () => {
      if (request.status === 200) resolve(request.responseText);
      else reject(new Error(`The launch file was not served (${request.status})`));
    };
    if (request.readyState === XMLHttpRequest.DONE) settle();
    else request.addEventListener('loadend', settle);
  });
}

/**
 * The text of the file the application was launched with, fetched from the host's own scheme: a
 * long project arrives as it is, not encoded into one bridge message and decoded again. The
 * document's head has usually asked for it already. Rejects when the host has none or cannot
 * read it (the bridge then says why).
 */
export function hostReadLaunchFileText(): Promise<string> {
  return launchFileText(takeEarlyLaunchRequest() ?? startLaunchRequest());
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

/** Deletes a file of the local data directory; a file that is not there is no error. */
export async function hostRemoveDataFile(fileName: string): Promise<void> {
  try {
    const { path } = await localDataPath(fileName);
    await invoke('fs_remove_file', { path });
  } catch (error) {
    console.error('Host remove file error:', error);
  }
}

/** Hands an HTML page to the system's browser, where the writer prints it. */
export async function hostExportHtmlAndPrint(html: string): Promise<void> {
  try {
    const { dir, path } = await localDataPath(PRINT_EXPORT_FILE);
    await invoke('fs_mkdir', { path: dir, recursive: true });
    await writeText(path, html);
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
