// The menu tree. "P" items (plannerOnly) work only while the planner page is shown.
#include "menu/MenuTree.h"

namespace quillory {
namespace {

using Kind = MenuEntry::Kind;

// Every string is read as UTF-8 because labels such as "Open…" hold non-ASCII characters. The
// empty defaults leave fixedAccelerator and shortcutKey empty, which means no accelerator of
// either kind. For example, item("file-save", "Save", true, "CmdOrCtrl+S") gives a planner-only
// item with a fixed accelerator and no configurable one.
MenuEntry item(const char* id, const char* label, bool plannerOnly = false, const char* fixed = "",
               const char* key = "") {
    // Kind is set explicitly so that the builder does not depend on the member's default value.
    MenuEntry entry;
    entry.kind = Kind::Item;
    entry.id = QString::fromUtf8(id);
    entry.label = QString::fromUtf8(label);
    entry.plannerOnly = plannerOnly;
    entry.fixedAccelerator = QString::fromUtf8(fixed);
    entry.shortcutKey = QString::fromUtf8(key);
    return entry;
}

// Shorthand for a planner-only item, which never has a fixed accelerator. The optional key names a
// row of kShortcutKeys. For example, planner("file-export", "Export…", "file_export") is
// plannerOnly, has an empty fixedAccelerator and has shortcutKey "file_export".
MenuEntry planner(const char* id, const char* label, const char* key = "") {
    return item(id, label, true, "", key);
}

// A separator carries only its kind. Its id and label stay empty.
MenuEntry separator() {
    MenuEntry entry;
    entry.kind = Kind::Separator;
    return entry;
}

// A platform-provided item chosen by the enum. It has no id, so menuEventFor returns nullopt for
// it.
MenuEntry standard(StandardItem which) {
    MenuEntry entry;
    entry.kind = Kind::Standard;
    entry.standard = which;
    return entry;
}

// The children are moved in. Submenus can nest, as "Templates" does inside "File".
MenuEntry submenu(const char* label, std::vector<MenuEntry> children) {
    MenuEntry entry;
    entry.kind = Kind::Submenu;
    entry.label = QString::fromUtf8(label);
    entry.children = std::move(children);
    return entry;
}

// Ten top-level submenus, listed in the order the menu bar shows them. "Save" and "Save As…" use
// item(..., true, ...) rather than planner() because planner() cannot set a fixed accelerator. No
// entry has both a fixed accelerator and a shortcut key. Each of the 32 keys in kShortcutKeys is
// used exactly once, and each on the item id that its table row names.
std::vector<MenuEntry> buildTree() {
    return {
        submenu("Quillory",
                {
                    standard(StandardItem::About),
                    separator(),
                    item("account-settings", "Account Settings"),
                    item("sign-out", "Sign Out"),
                    separator(),
                    standard(StandardItem::Services),
                    separator(),
                    standard(StandardItem::Hide),
                    standard(StandardItem::HideOthers),
                    standard(StandardItem::ShowAll),
                    separator(),
                    standard(StandardItem::Quit),
                }),
        submenu("File",
                {
                    item("file-new", "New Project", false, "CmdOrCtrl+N"),
                    planner("file-close", "Close Project"),
                    separator(),
                    item("file-open", "Open…", false, "CmdOrCtrl+O"),
                    planner("file-import", "Import MultiMarkdown / OPML…"),
                    separator(),
                    item("file-save", "Save", true, "CmdOrCtrl+S"),
                    item("file-save-as", "Save As…", true, "CmdOrCtrl+Shift+S"),
                    planner("file-save-collab", "Save for Collaboration…"),
                    planner("file-merge", "Merge Story…"),
                    separator(),
                    planner("file-export", "Export…", "file_export"),
                    planner("file-story-bible", "Story Bible…"),
                    separator(),
                    planner("file-tour", "Take a Tour"),
                    separator(),
                    submenu("Templates",
                            {
                                planner("tmpl-structures", "Story Structures"),
                                planner("tmpl-scene", "Stack Templates"),
                                planner("tmpl-tropes", "Story Tropes"),
                                separator(),
                                planner("tmpl-save", "Save Current Project as Template"),
                            }),
                    submenu("Story Examples",
                            {
                                planner("demo-glass-key", "The Glass Key"),
                                planner("demo-1984", "1984"),
                                planner("demo-hamlet", "Hamlet"),
                                planner("demo-oz", "The Wizard of Oz"),
                            }),
                    separator(),
                    planner("file-snapshots", "Snapshots"),
                    planner("file-history", "History"),
                    separator(),
                    planner("file-clear-track", "Clear Track"),
                    planner("file-clear-all", "Clear All"),
                }),
        submenu("Edit",
                {
                    standard(StandardItem::Undo),
                    standard(StandardItem::Redo),
                    separator(),
                    standard(StandardItem::Cut),
                    standard(StandardItem::Copy),
                    standard(StandardItem::Paste),
                    separator(),
                    standard(StandardItem::SelectAll),
                    separator(),
                    item("edit-shortcuts", "Customize Keyboard Shortcuts…"),
                }),
        submenu("Add",
                {
                    planner("add-beat-before", "Beat Card Before", "add_beat_before"),
                    planner("add-beat-after", "Beat Card After", "add_beat_after"),
                    planner("add-beat-to-stack", "Add to Stack", "add_beat_to_stack"),
                    separator(),
                    planner("add-track", "Track", "add_track"),
                    item("add-board", "Board", false, "", "add_board"),
                    separator(),
                    planner("add-character", "Character", "add_char"),
                    planner("add-location", "Location", "add_location"),
                    planner("add-pp", "Plant & Payoff", "add_pp"),
                    planner("add-sq", "Story Question", "add_sq"),
                    planner("add-kn", "Story Knowledge", "add_kn"),
                }),
        submenu("View",
                {
                    planner("view-locations", "Locations", "view_locations"),
                    planner("view-sq", "Story Questions", "view_sq"),
                    planner("view-kn", "Story Knowledge", "view_kn"),
                    planner("view-pp", "Plant & Payoff", "view_pp"),
                    planner("view-timeline", "Timeline", "view_timeline"),
                    planner("view-wc", "Word Count", "view_wc"),
                    planner("view-notes", "Notes", "view_notes"),
                    planner("view-pomodoro", "Pomodoro Timer", "view_pomodoro"),
                    separator(),
                    planner("view-starter-beats", "Starter Beats", "view_starter"),
                    separator(),
                    planner("view-compact", "Full / Compact", "view_compact"),
                    separator(),
                    planner("view-waveform", "Waveform", "view_waveform"),
                    planner("view-dashboard", "Dashboard", "view_dashboard"),
                    separator(),
                    item("nav-favourites", "Favourites"),
                    separator(),
                    item("toggle-dark-mode", "Toggle Dark Mode", false, "", "toggle_dark"),
                    separator(),
                    standard(StandardItem::FullScreen),
                }),
        submenu("Characters",
                {
                    planner("char-profiles", "Profiles", "char_profiles"),
                    planner("char-profiles-full", "Profiles (Expanded)"),
                    separator(),
                    planner("char-cmm-matrix", "Conflicts & Connections", "char_cmm_matrix"),
                    planner("char-cmm-perceptions", "Perceptions"),
                    planner("char-cmm-tree", "Character Map", "char_cmm_tree"),
                }),
        submenu("Navigate",
                {
                    item("nav-planner", "Scene Planner", false, "", "nav_planner"),
                    item("nav-atlas", "Story Atlas", false, "", "nav_atlas"),
                    item("nav-clinic", "The Clinic", false, "", "nav_clinic"),
                    item("nav-index", "Index", false, "", "nav_index"),
                }),
        submenu("Tools",
                {
                    item("nav-constellations", "Constellations"),
                    item("nav-names", "Character Names"),
                }),
        submenu("Window",
                {
                    standard(StandardItem::Minimize),
                    standard(StandardItem::Zoom),
                }),
        submenu("Help",
                {
                    item("nav-help", "Quillory Help"),
                    planner("help-probe", "Probe Search", "help_probe"),
                    separator(),
                    submenu("Set Language",
                            {
                                item("lang-en-gb", "English (UK)"),
                                item("lang-en-us", "English (US)"),
                            }),
                }),
    };
}

// Walks the tree depth first and appends pointers to Item entries in menu order. Separators and
// standard entries are skipped.
void collectItems(const std::vector<MenuEntry>& entries, std::vector<const MenuEntry*>& out) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == Kind::Item) out.push_back(&entry);
        // The submenu entry itself is never collected; only its descendants are walked.
        if (entry.kind == Kind::Submenu) collectItems(entry.children, out);
    }
}

}  // namespace

// The tree is built once, on the first call, and never changes afterwards. Function-local static
// initialisation is thread-safe in C++.
const std::vector<MenuEntry>& menuTree() {
    static const std::vector<MenuEntry> tree = buildTree();
    return tree;
}

// Builds a new vector on every call. The pointers refer into the static tree, so they stay valid
// for the life of the program.
std::vector<const MenuEntry*> menuItems() {
    std::vector<const MenuEntry*> items;
    collectItems(menuTree(), items);
    return items;
}

// Works on a copy because QString::replace changes the string in place. For example, "Plant &
// Payoff" becomes "Plant && Payoff".
QString menuText(const QString& label) {
    QString text = label;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace quillory
