// Where the beat writer lives on the planner page: it shows the open beat, keeps the writer's
// modes and settings between beats, commits through the workspace's flush (before Save, Save
// As, closing the window, switching boards or modes) and closes once the beat's board or
// project is no longer the one shown.
import { useCallback, useEffect, useState } from 'react';
import { readStorageJson, writeStorage } from '../../platform/storage';
import { useTheme } from '../../shell';
import { useWorkspace } from '../workspace';
import type { Workspace } from '../workspace';
import { BeatWriter } from './BeatWriter';
import type { WriterModes } from './BeatWriter';
import type { WritingSettings } from './logic/settings';
import {
  DEFAULT_WRITING_SETTINGS,
  WRITING_SETTINGS_KEY,
  readWritingSettings,
} from './logic/settings';
import { firstAppearance, nextAppearance } from './modes';
import { beatRequest, storyLink } from './plannerLink';
import { followCardMoves } from './followCards';
import {
  closeBeatWriter,
  dropBeatWriter,
  openBeatWriter,
  setBeatWriterCommit,
  useBeatWriterRequest,
} from './session';
import '@fontsource/courier-prime/400.css';
import '@fontsource/courier-prime/700.css';
import './writer.css';

/** Read once per page: the writer's settings survive closing and reopening it. */
let pageSettings: WritingSettings | null = null;

function loadSettings(): WritingSettings {
  pageSettings ??= readWritingSettings(readStorageJson(WRITING_SETTINGS_KEY));
  return pageSettings;
}

export function BeatWriterLayer({ workspace: ws }: { workspace: Workspace }) {
  const request = useBeatWriterRequest();
  const { theme } = useTheme();
  const dark = theme === 'obsidian';
  const writingStyle = useWorkspace((s) => s.board?.writingStyle ?? null);
  const firstBoardId = useWorkspace((s) => s.boards[0]?.id ?? s.board?.id ?? '');
  const [modes, setModes] = useState<WriterModes>(() => ({
    appearance: firstAppearance(dark),
    book: writingStyle === 'book',
    script: writingStyle === 'script',
    focus: false,
    cursorLock: false,
  }));
  const [settings, setSettingsState] = useState(loadSettings);

  // Book and script mode follow the board's writing style when it changes.
  useEffect(() => {
    setModes((m) => ({ ...m, book: writingStyle === 'book', script: writingStyle === 'script' }));
  }, [writingStyle]);
  // The first appearance follows the theme: Warm in the dark theme, Light in the light one.
  useEffect(() => {
    setModes((m) =>
      m.appearance === 'light' || m.appearance === 'warm'
        ? { ...m, appearance: firstAppearance(dark) }
        : m,
    );
  }, [dark]);

  // The workspace flushes every editor before it replaces or leaves the shown board; after
  // that the beat's board is gone from view and the writer closes without writing again.
  useEffect(
    () =>
      ws.store.subscribe((next) => {
        if (
          next.lastChange === 'load' ||
          next.lastChange === 'close' ||
          next.lastChange === 'boards'
        ) {
          dropBeatWriter();
        }
      }),
    [ws],
  );
  useEffect(() => () => closeBeatWriter(), []);
  useEffect(() => followCardMoves(ws), [ws]);

  const setSettings = useCallback((next: WritingSettings) => {
    pageSettings = next;
    setSettingsState(next);
    writeStorage(WRITING_SETTINGS_KEY, JSON.stringify(next));
  }, []);
  const registerFlush = useCallback((flush: () => void) => ws.registerFlush(flush), [ws]);
  const go = useCallback(
    (to: 'previous' | 'next') => {
      const open = request?.[to];
      if (!open) return;
      // Moving on commits the beat just left before the next is read from the board.
      closeBeatWriter();
      const next = beatRequest(ws, open);
      if (next) openBeatWriter(next);
    },
    [request, ws],
  );

  if (!request) return null;
  return (
    <BeatWriter
      key={`${request.boardId}:${request.slotIdx}:${request.stackIdx}`}
      request={request}
      link={storyLink(ws, request, request.boardId)}
      modes={modes}
      setModes={setModes}
      nextAppearance={() =>
        setModes((m) => ({ ...m, appearance: nextAppearance(m.appearance, dark) }))
      }
      settings={settings}
      setSettings={setSettings}
      resetSettings={() => setSettings({ ...DEFAULT_WRITING_SETTINGS })}
      boardIdentity={{ boardId: request.boardId, firstBoardId }}
      registerFlush={registerFlush}
      close={closeBeatWriter}
      go={go}
      setCommit={setBeatWriterCommit}
    />
  );
}
