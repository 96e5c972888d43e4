// The application menu as data: every menu, item id, label, enabling and accelerator.
#pragma once

#include <QString>
#include <vector>

namespace quillory {

enum class StandardItem {
    None,
    About,
    Services,
    Hide,
    HideOthers,
    ShowAll,
    Quit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    FullScreen,
    Minimize,
    Zoom,
};

struct MenuEntry {
    enum class Kind { Item, Separator, Submenu, Standard };

    Kind kind = Kind::Item;
    QString id;     // items: the menu item id
    QString label;  // items and submenus
    bool plannerOnly = false;
    QString fixedAccelerator;  // items with an accelerator that is not configurable
    QString shortcutKey;       // items whose accelerator comes from ShortcutsConfig
    StandardItem standard = StandardItem::None;
    std::vector<MenuEntry> children;  // submenus (and top-level menus)
};

// The ten top-level menus in order, each a Submenu entry.
const std::vector<MenuEntry>& menuTree();

// Every item entry of the tree, depth first, in menu order.
std::vector<const MenuEntry*> menuItems();

// A label as QAction or QMenu text: Qt reads a lone "&" as a mnemonic marker, so every "&" is
// doubled and the label shows as written ("Plant & Payoff", not "Plant _Payoff").
QString menuText(const QString& label);

}  // namespace quillory
