// The probe search over every board, and where its results lead: a scene is shown on its board
// (switching boards first) and brought into view; a character entry opens that character.
import { useMemo } from 'react';
import { mergeShownBoard, usePlannerCommands, useWorkspace } from '../../workspace';
import { PROBE_OPEN_DELAY_OTHER_BOARD_MS, PROBE_OPEN_DELAY_SAME_BOARD_MS } from '../logic';
import type { ProbeInput } from '../logic';
import { ProbeDialog } from '../probe';
import type { StackController } from './controller';
import { useStackUi } from './controller';

export function ProbeHost({ controller }: { controller: StackController }) {
  const commands = usePlannerCommands();
  const open = useStackUi(controller, (ui) => ui.probeOpen);
  const boards = useWorkspace((s) => s.boards);
  const board = useWorkspace((s) => s.board);
  const records = useWorkspace((s) => s.records);
  // One input per opening: the search keeps its prepared results while the dialog is open.
  const input = useMemo<ProbeInput>(
    () => ({
      boards: mergeShownBoard(boards, board),
      storyQuestions: records.storyQuestions,
      charProfiles: records.charProfiles,
      charFacts: records.charFacts,
      charBackstory: records.charBackstory,
    }),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [open],
  );
  const openScene = (boardId: string, slot: number) => {
    const ws = controller.ws;
    const same = ws.state.board?.id === boardId;
    const reveal = () =>
      setTimeout(
        () => controller.reveal(slot, true),
        same ? PROBE_OPEN_DELAY_SAME_BOARD_MS : PROBE_OPEN_DELAY_OTHER_BOARD_MS,
      );
    // The other board is put in place first, so the scroll lands on its card.
    if (same) reveal();
    else void ws.switchBoard(boardId).then(reveal);
  };
  return (
    <ProbeDialog
      open={open}
      onClose={() => controller.set({ probeOpen: false })}
      input={input}
      onOpenScene={openScene}
      onOpenCharacter={(name) => void commands.run('open-character', name)}
    />
  );
}
