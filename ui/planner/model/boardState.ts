// The state the board operations work on: the shown board and the project records that point into it.
import type { PlannerBoard } from './boardTypes';
import { noteRelocation } from './history';
import type { CardRelocation } from './relocation';
import { relocateChapterOrders, relocateRecords } from './relocation';
import type { SlotReferenceRecords } from './projectTypes';

export interface BoardState<R extends SlotReferenceRecords = SlotReferenceRecords> {
  board: PlannerBoard;
  records: R;
}

/** Finish an operation: the rearranged board, with every stored reference moved by `relocate`. */
export function withReferencesMoved<R extends SlotReferenceRecords>(
  state: BoardState<R>,
  board: PlannerBoard,
  relocate: CardRelocation,
): BoardState<R> {
  noteRelocation(state.board.id, relocate);
  const orders = relocateChapterOrders(board, relocate);
  const movedBoard =
    orders.chapterSlotOrder === board.chapterSlotOrder &&
    orders.chapterBeatOrder === board.chapterBeatOrder
      ? board
      : { ...board, ...orders };
  return { board: movedBoard, records: relocateRecords(state.records, state.board.id, relocate) };
}
