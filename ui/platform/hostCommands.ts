// The one table of host command names with their argument and result types.
// The host keeps the same table (host/src/commands/CommandTable.cpp); a command is added to both.

export type WindowTheme = 'dark' | 'light';

export interface FileFilter {
  name: string;
  extensions: string[];
}

export interface WindowOptions {
  label: string;
  /** Route of the interface to load, e.g. "planner/dashboard". */
  url: string;
  title: string;
  width: number;
  height: number;
  minWidth?: number;
  minHeight?: number;
  resizable?: boolean;
  transparent?: boolean;
  theme?: WindowTheme;
}

export interface Size {
  width: number;
  height: number;
}

/**
 * The 32 configurable accelerators and the file version. Accelerators use "CmdOrCtrl", "Shift",
 * "Alt", "Ctrl" and a key joined by "+"; null is no accelerator.
 */
export interface ShortcutsConfig {
  version: number;
  view_locations: string | null;
  view_sq: string | null;
  view_kn: string | null;
  view_pp: string | null;
  view_timeline: string | null;
  view_wc: string | null;
  view_notes: string | null;
  view_pomodoro: string | null;
  view_starter: string | null;
  view_compact: string | null;
  view_waveform: string | null;
  view_dashboard: string | null;
  toggle_dark: string | null;
  add_board: string | null;
  add_track: string | null;
  add_char: string | null;
  add_location: string | null;
  add_pp: string | null;
  add_sq: string | null;
  add_kn: string | null;
  add_beat_before: string | null;
  add_beat_after: string | null;
  add_beat_to_stack: string | null;
  char_profiles: string | null;
  char_cmm_matrix: string | null;
  char_cmm_tree: string | null;
  nav_planner: string | null;
  nav_atlas: string | null;
  nav_clinic: string | null;
  nav_index: string | null;
  file_export: string | null;
  help_probe: string | null;
}

/** Optional `label` addresses another window; without it the command acts on the calling one. */
interface WindowTarget {
  label?: string;
}

export interface HostCommands {
  enforce_min_width: { args: { width: number }; result: null };
  open_file_with_default_app: { args: { path: string }; result: null };
  set_planner_menu_active: { args: { active: boolean }; result: null };
  /** The planner-only menu item ids a command of the page can perform now. */
  set_planner_commands: { args: { ids: string[] }; result: null };
  get_shortcuts: { args: Record<string, never>; result: ShortcutsConfig };
  save_shortcuts: { args: { config: ShortcutsConfig }; result: null };
  reset_shortcuts: { args: Record<string, never>; result: ShortcutsConfig };

  opener_open_url: { args: { url: string }; result: null };
  deep_link_get_current: { args: Record<string, never>; result: string[] };

  dialog_open: { args: { title?: string; filters: FileFilter[] }; result: string[] | null };
  dialog_save: {
    args: { title?: string; defaultPath?: string; filters: FileFilter[] };
    result: string | null;
  };

  fs_read_text_file: { args: { path: string }; result: string };
  fs_read_binary_file: { args: { path: string }; result: string };
  fs_write_text_file: { args: { path: string; contents: string }; result: null };
  /** A long text in parts: begin gives an id; append the parts in order; commit replaces the file. */
  fs_write_text_begin: { args: { path: string }; result: string };
  fs_write_text_append: { args: { id: string; contents: string }; result: null };
  fs_write_text_commit: { args: { id: string }; result: null };
  fs_write_text_abort: { args: { id: string }; result: null };
  fs_write_binary_file: { args: { path: string; base64: string }; result: null };
  fs_mkdir: { args: { path: string; recursive: boolean }; result: null };
  fs_exists: { args: { path: string }; result: boolean };
  /** Deletes a file of the app's own folders (never a file the user chose); true if one was there. */
  fs_remove_file: { args: { path: string }; result: boolean };
  path_app_local_data_dir: { args: Record<string, never>; result: string };
  path_app_config_dir: { args: Record<string, never>; result: string };

  window_create: { args: WindowOptions; result: null };
  window_exists: { args: { label: string }; result: boolean };
  window_show: { args: WindowTarget; result: null };
  window_set_focus: { args: WindowTarget; result: null };
  window_close: { args: WindowTarget; result: null };
  window_destroy: { args: WindowTarget; result: null };
  window_set_title: { args: WindowTarget & { title: string }; result: null };
  window_set_theme: { args: WindowTarget & { theme: WindowTheme | null }; result: null };
  window_set_min_size: { args: WindowTarget & Size; result: null };
  window_set_size: { args: WindowTarget & Size; result: null };
  window_inner_size: { args: WindowTarget; result: Size };
  window_outer_size: { args: WindowTarget; result: Size };
  window_scale_factor: { args: WindowTarget; result: number };
  window_start_dragging: { args: Record<string, never>; result: null };
  window_intercept_close: { args: { enabled: boolean }; result: null };
  /**
   * The page's answer to HOST_SESSION_ENDING_EVENT once its work is safe: the application quits
   * at once, without asking about unsaved changes. Rejects when the session is not ending.
   */
  session_end_ready: { args: Record<string, never>; result: null };
}

export type HostCommandName = keyof HostCommands;
export type HostArgs<N extends HostCommandName> = HostCommands[N]['args'];
export type HostResult<N extends HostCommandName> = HostCommands[N]['result'];

/** Events the host raises in a page besides the menu events. */
export const HOST_CLOSE_REQUESTED_EVENT = 'host-close-requested';
export const HOST_DEEP_LINK_EVENT = 'host-deep-link';
/**
 * Raised in the main window when the session ends (SIGTERM, SIGHUP, SIGINT, the desktop logging
 * out). The application quits 1.5 s later, or as soon as the page invokes `session_end_ready`,
 * without asking about unsaved changes: the page saves what it must durably, then replies.
 */
export const HOST_SESSION_ENDING_EVENT = 'host-session-ending';

/**
 * Raised by the page itself once the host's menu has new shortcuts (saved or reset), with the
 * ShortcutsConfig now in force as its detail: the page's keys follow the menu's accelerators.
 */
export const SHORTCUTS_CHANGED_EVENT = 'quillory-shortcuts-changed';
