// Putting a stored board on screen: its photos and stack notes from wherever they were kept,
// the built-in texts of a demo board, then the model's display padding and card lookup.
import { boardFiles, isDemoBoard, loadBoardForDisplay } from '../../model';
import type { CardCache, PlannerBoard } from '../../model';
import { readStorageJson } from '../../../platform/storage';
import { demoIndexOfBoard, loadDemoData } from '../demos/demoIndex';
import { readDataFile, rememberedMedia } from './workingStorage';

const arrayOrNull = (value: unknown): unknown[] | null => (Array.isArray(value) ? value : null);

/** Older local copies of a board's photo arrays, read once and then removed by the caller. */
export function legacyPhotoKeys(boardId: string): { slotPhotos: string; stackPhotos: string } {
  return {
    slotPhotos: `mrw-slotphotos-v1-${boardId}`,
    stackPhotos: `mrw-stackphotos-v1-${boardId}`,
  };
}

async function demoTexts(
  boardId: string,
): Promise<{ stackNotes: unknown[] | null; beatDescs: unknown[] | null } | null> {
  const index = demoIndexOfBoard(boardId);
  if (index < 0) return null;
  try {
    const data = (await loadDemoData(index)) as { planners?: unknown };
    const planners = Array.isArray(data.planners) ? data.planners : [];
    const source = planners.find(
      (board): board is Record<string, unknown> =>
        typeof board === 'object' && board !== null && (board as { id?: unknown }).id === boardId,
    );
    if (!source) return null;
    return { stackNotes: arrayOrNull(source.stackNotes), beatDescs: arrayOrNull(source.beatDescs) };
  } catch (error) {
    console.error('Demo load error:', error);
    return null;
  }
}

export interface ShowBoardOptions {
  /** Start-up also looks at the older local-storage photo copies. */
  readLegacyPhotos?: boolean;
  /** Start-up takes stack notes from the board's file when it holds an array. */
  readStackNotesFile?: boolean;
}

/** The stored board with its media in place, padded and with its cards looked up. */
export async function showBoard(
  stored: PlannerBoard,
  cards: CardCache,
  options: ShowBoardOptions = {},
): Promise<PlannerBoard> {
  const board: PlannerBoard = { ...stored };
  const files = boardFiles(board.id);

  if (isDemoBoard(board)) {
    const texts = await demoTexts(board.id);
    if (texts?.stackNotes) board.stackNotes = texts.stackNotes as PlannerBoard['stackNotes'];
    if (texts?.beatDescs) board.beatDescs = texts.beatDescs as PlannerBoard['beatDescs'];
  }

  const remembered = rememberedMedia(board.id);
  const legacy = options.readLegacyPhotos ? legacyPhotoKeys(board.id) : null;
  // The files are read side by side: each read is a round trip to the host.
  const fromFile = (file: string) => readDataFile(file).then(arrayOrNull);
  const [slotPhotos, stackPhotos, stackNotes] = await Promise.all([
    ...(['slotPhotos', 'stackPhotos'] as const).map((field) => {
      const value = remembered?.[field] ?? (legacy && arrayOrNull(readStorageJson(legacy[field])));
      return value ? Promise.resolve(value) : fromFile(files[field]);
    }),
    options.readStackNotesFile ? fromFile(files.stackNotes) : Promise.resolve(null),
  ]);
  if (slotPhotos) board.slotPhotos = slotPhotos as PlannerBoard['slotPhotos'];
  if (stackPhotos) board.stackPhotos = stackPhotos as PlannerBoard['stackPhotos'];
  if (stackNotes) board.stackNotes = stackNotes as PlannerBoard['stackNotes'];

  const view = await loadBoardForDisplay(board, cards);
  return view.board;
}
