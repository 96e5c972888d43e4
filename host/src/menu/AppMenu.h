// Builds the native application menu from the menu tree and routes choices to the page.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include "app/AppConfig.h"
#include "menu/ShortcutsConfig.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quillory {

struct MenuEntry;
class PlannerMenuState;
class ShortcutsState;
class WindowManager;

// Sets the 32 configurable items' accelerators from `config`; unparsable strings leave the item
// without one and items that are missing are skipped.
void applyShortcuts(const QHash<QString, QPointer<QAction>>& items, const ShortcutsConfig& config);

// Gives `bar` the application's palette with every role set, so that it takes none from its
// window: a dark theme darkens the window's background, and a bar inheriting only that would show
// the system's dark text on it.
void keepApplicationPalette(QMenuBar* bar);

class AppMenu : public QObject {
    Q_OBJECT
  public:
    // Chosen items are raised in the main window of `windows`; the planner-only and configurable
    // items are handed to the two states as the menu is built.
    AppMenu(const AppConfig& config, const WindowManager& windows, PlannerMenuState& plannerMenu,
            ShortcutsState& shortcuts, QObject* parent = nullptr);

    // Creates every menu and item, fills the planner-only and configurable items into the
    // shared state and attaches the bar to `mainWindow` (the global menu bar on macOS).
    // Throws std::runtime_error when a menu or item cannot be created.
    QMenuBar* build(const ShortcutsConfig& config, QWidget* mainWindow);

  private:
    void addEntries(QMenu* menu, const std::vector<MenuEntry>& entries,
                    const ShortcutsConfig& config);
    void addStandard(QMenu* menu, const MenuEntry& entry);
    void choose(const QString& itemId);

    const AppConfig& config_;
    const WindowManager& windows_;
    PlannerMenuState& plannerMenu_;
    ShortcutsState& shortcuts_;
    std::vector<QPointer<QAction>> plannerItems_;
    QHash<QString, QPointer<QAction>> configurableItems_;
};

}  // namespace quillory
