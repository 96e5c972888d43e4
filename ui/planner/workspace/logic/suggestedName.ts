// The file name Save As proposes: the first board's name made safe for any file system.

const UNSAFE_FILE_NAME_CHARACTERS = /[/\\:*?"<>|]/g;
export const FALLBACK_FILE_STEM = 'My Story';
export const PROJECT_EXTENSION = '.qlry';

/** The board name without characters a file name cannot hold, trimmed; "My Story" when empty. */
export function cleanFileStem(boardName: string | null | undefined): string {
  const cleaned = (boardName ?? '').replace(UNSAFE_FILE_NAME_CHARACTERS, '').trim();
  return cleaned === '' ? FALLBACK_FILE_STEM : cleaned;
}

export function suggestedFileName(boardName: string | null | undefined): string {
  return cleanFileStem(boardName) + PROJECT_EXTENSION;
}

/** "Story.qlry — Quillory" while a file is bound, else the product name. */
export function windowTitle(fileName: string | null): string {
  return fileName ? `${fileName} — Quillory` : 'Quillory';
}
