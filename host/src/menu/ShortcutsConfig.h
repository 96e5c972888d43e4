// The 32 user-configurable menu accelerators and the version of their file.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace quillory {

// One configurable accelerator. It ties a field of the shortcuts file to the menu item it sets.
// The views refer to string literals, so they never dangle.
struct ShortcutKey {
    std::string_view key;                 // JSON key and field name
    std::string_view itemId;              // the menu item it drives
    std::string_view defaultAccelerator;  // empty: no accelerator
};

// The position of each row is the index of its slot in ShortcutsConfig::accelerators, and it is
// also the order in which serialise writes the fields. The file is read by name, so moving a row
// changes only indices and write order. Three rows, "view_sq", "toggle_dark" and "help_probe",
// start with no accelerator.
inline constexpr std::array<ShortcutKey, 32> kShortcutKeys = {{
    {"view_locations", "view-locations", "CmdOrCtrl+Shift+L"},
    {"view_sq", "view-sq", ""},
    {"view_kn", "view-kn", "CmdOrCtrl+Shift+K"},
    {"view_pp", "view-pp", "CmdOrCtrl+Shift+P"},
    {"view_timeline", "view-timeline", "CmdOrCtrl+Shift+T"},
    {"view_wc", "view-wc", "CmdOrCtrl+Shift+W"},
    {"view_notes", "view-notes", "CmdOrCtrl+Shift+N"},
    {"view_pomodoro", "view-pomodoro", "CmdOrCtrl+Shift+R"},
    {"view_starter", "view-starter-beats", "CmdOrCtrl+Shift+B"},
    {"view_compact", "view-compact", "CmdOrCtrl+Shift+F"},
    {"view_waveform", "view-waveform", "CmdOrCtrl+Shift+E"},
    {"view_dashboard", "view-dashboard", "CmdOrCtrl+D"},
    {"toggle_dark", "toggle-dark-mode", ""},
    {"add_board", "add-board", "CmdOrCtrl+Alt+B"},
    {"add_track", "add-track", "CmdOrCtrl+Alt+T"},
    {"add_char", "add-character", "CmdOrCtrl+Alt+C"},
    {"add_location", "add-location", "CmdOrCtrl+Alt+L"},
    {"add_pp", "add-pp", "CmdOrCtrl+Alt+P"},
    {"add_sq", "add-sq", "CmdOrCtrl+Alt+Q"},
    {"add_kn", "add-kn", "CmdOrCtrl+Alt+K"},
    {"add_beat_before", "add-beat-before", "CmdOrCtrl+Alt+Left"},
    {"add_beat_after", "add-beat-after", "CmdOrCtrl+Alt+Right"},
    {"add_beat_to_stack", "add-beat-to-stack", "CmdOrCtrl+Alt+S"},
    {"char_profiles", "char-profiles", "CmdOrCtrl+Alt+Shift+C"},
    {"char_cmm_matrix", "char-cmm-matrix", "CmdOrCtrl+Alt+Shift+M"},
    {"char_cmm_tree", "char-cmm-tree", "CmdOrCtrl+Alt+Shift+T"},
    {"nav_planner", "nav-planner", "CmdOrCtrl+1"},
    {"nav_atlas", "nav-atlas", "CmdOrCtrl+2"},
    {"nav_clinic", "nav-clinic", "CmdOrCtrl+3"},
    {"nav_index", "nav-index", "CmdOrCtrl+4"},
    {"file_export", "file-export", "CmdOrCtrl+E"},
    {"help_probe", "help-probe", ""},
}};

// A plain value type. defaults() fills each slot from the table's defaultAccelerator.
struct ShortcutsConfig {
    static constexpr unsigned kCurrentVersion = 2;

    // A new config is stamped with the current version, so a config built from defaults is written
    // as version 2.
    unsigned version = kCurrentVersion;
    // Index-aligned with kShortcutKeys; nullopt is an absent accelerator.
    std::array<std::optional<QString>, kShortcutKeys.size()> accelerators;

    static ShortcutsConfig defaults();

    // The defaulted equality compares the version and all 32 slots. A config written by serialise
    // and read back by parse therefore compares equal to the original.
    bool operator==(const ShortcutsConfig&) const = default;
};

}  // namespace quillory
