// Items are QActions with application-wide shortcuts, so an accelerator works while the
// dashboard window is in front too; the chosen event is always raised in the main window.
#include "menu/AppMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QWebEnginePage>
#include <stdexcept>

#include "menu/Accelerator.h"
#include "menu/MenuEvents.h"
#include "menu/MenuTree.h"
#include "menu/PlannerMenuState.h"
#include "menu/ShortcutsState.h"
#include "shell/HostPage.h"
#include "shell/HostWindow.h"
#include "shell/WindowManager.h"

namespace quillory {
namespace {

// A fixed accelerator wins over the configured one. A shortcutKey is matched by its position in
// kShortcutKeys, and the configuration's accelerator at the same index is used; an unknown key
// gives no accelerator.
std::optional<QString> acceleratorFor(const MenuEntry& entry, const ShortcutsConfig& config) {
    if (!entry.fixedAccelerator.isEmpty()) return entry.fixedAccelerator;
    if (entry.shortcutKey.isEmpty()) return std::nullopt;
    for (std::size_t i = 0; i < kShortcutKeys.size(); ++i) {
        if (entry.shortcutKey ==
            QLatin1String(kShortcutKeys[i].key.data(), qsizetype(kShortcutKeys[i].key.size()))) {
            return config.accelerators[i];
        }
    }
    return std::nullopt;
}

// With no accelerator, or one that does not parse, the action gets an empty sequence, which clears
// any shortcut it had before.
void setAccelerator(QAction* action, const std::optional<QString>& accelerator) {
    const auto sequence = accelerator ? toKeySequence(*accelerator) : std::nullopt;
    action->setShortcut(sequence.value_or(QKeySequence()));
}

// Null when no window is active or the active window is not a HostWindow, a dialog for example.
HostWindow* activeHostWindow() {
    return qobject_cast<HostWindow*>(QApplication::activeWindow());
}

// Editing commands go to the page in front. Their keys are shown but not bound: the web view
// handles them itself, and the page must still see them (the planner's own undo, for one).
void triggerInPage(QWebEnginePage::WebAction action) {
    // Does nothing when no HostWindow is in front.
    if (HostWindow* window = activeHostWindow()) window->page()->triggerAction(action);
}

// The tab puts the key text in the menu's shortcut column; where the platform has no binding for
// the key, the label is shown alone.
QString withShownKey(const QString& label, QKeySequence::StandardKey key) {
    const QString text = QKeySequence(key).toString(QKeySequence::NativeText);
    return text.isEmpty() ? label : label + QLatin1Char('\t') + text;
}

}  // namespace

// Every brush of every colour group and role is copied from the application's palette into a new
// palette, which is then set on the bar itself.
void keepApplicationPalette(QMenuBar* bar) {
    const QPalette application = QApplication::palette(bar);
    QPalette own;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            own.setBrush(g, r, application.brush(g, r));
        }
    }
    bar->setPalette(own);
}

// Walks kShortcutKeys, not the items, so the index links each item id to its accelerator. Ids that
// are missing from `items`, and actions already deleted (null QPointer), are skipped.
void applyShortcuts(const QHash<QString, QPointer<QAction>>& items, const ShortcutsConfig& config) {
    for (std::size_t i = 0; i < kShortcutKeys.size(); ++i) {
        const QString id = QString::fromLatin1(kShortcutKeys[i].itemId.data(),
                                               qsizetype(kShortcutKeys[i].itemId.size()));
        const auto it = items.constFind(id);
        if (it == items.constEnd() || !it.value()) continue;
        setAccelerator(it.value(), config.accelerators[i]);
    }
}

// Only references are kept, so the configuration, window manager and both states must outlive the
// menu.
AppMenu::AppMenu(const AppConfig& config, const WindowManager& windows,
                 PlannerMenuState& plannerMenu, ShortcutsState& shortcuts, QObject* parent)
    : QObject(parent),
      config_(config),
      windows_(windows),
      plannerMenu_(plannerMenu),
      shortcuts_(shortcuts) {}

// On macOS the bar has no parent and serves as the application-wide menu bar; elsewhere it belongs
// to the main window. A menu that cannot be created throws.
QMenuBar* AppMenu::build(const ShortcutsConfig& config, QWidget* mainWindow) {
#ifdef Q_OS_MACOS
    auto* bar = new QMenuBar(nullptr);
    Q_UNUSED(mainWindow);
#else
    auto* bar = new QMenuBar(mainWindow);
#endif
    for (const MenuEntry& top : menuTree()) {
        QMenu* menu = bar->addMenu(menuText(top.label));
        if (!menu) throw std::runtime_error("could not create a menu");
        addEntries(menu, top.children, config);
    }
    keepApplicationPalette(bar);
    // The item lists are filled by addEntries, so they can be handed to the states only after the
    // loop.
    plannerMenu_.setItems(plannerItems_);
    shortcuts_.setItems(configurableItems_);
    return bar;
}

void AppMenu::addEntries(QMenu* menu, const std::vector<MenuEntry>& entries,
                         const ShortcutsConfig& config) {
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
            case MenuEntry::Kind::Separator:
                menu->addSeparator();
                break;
            case MenuEntry::Kind::Submenu: {
                QMenu* submenu = menu->addMenu(menuText(entry.label));
                if (!submenu) throw std::runtime_error("could not create a submenu");
                // Submenus are built by recursion, with the same configuration.
                addEntries(submenu, entry.children, config);
                break;
            }
            case MenuEntry::Kind::Standard:
                addStandard(menu, entry);
                break;
            case MenuEntry::Kind::Item: {
                // Application-wide shortcuts fire in any window of the application. NoRole keeps
                // macOS from moving an item into the application menu because of its text.
                QAction* action = menu->addAction(menuText(entry.label));
                if (!action) throw std::runtime_error("could not create a menu item");
                action->setObjectName(entry.id);
                action->setShortcutContext(Qt::ApplicationShortcut);
                action->setMenuRole(QAction::NoRole);
                setAccelerator(action, acceleratorFor(entry, config));
                // Planner-only items start disabled; they are collected for PlannerMenuState,
                // which receives them in build.
                action->setEnabled(!entry.plannerOnly);
                if (entry.plannerOnly) plannerItems_.push_back(action);
                // Only items with a shortcutKey can be changed later by applyShortcuts.
                if (!entry.shortcutKey.isEmpty()) configurableItems_.insert(entry.id, action);
                // The id is copied into the lambda, so the connection does not depend on how long
                // `entry` lives.
                const QString id = entry.id;
                connect(action, &QAction::triggered, this, [this, id] { choose(id); });
                break;
            }
        }
    }
}

void AppMenu::addStandard(QMenu* menu, const MenuEntry& entry) {
    const QString product = config_.productName;
    switch (entry.standard) {
        case StandardItem::About: {
            QAction* about = menu->addAction(QStringLiteral("About %1").arg(product));
            about->setMenuRole(QAction::AboutRole);
            connect(about, &QAction::triggered, this, [this] {
                // The dialog's parent is the main window, or none when it cannot be found. The
                // names are escaped because the text is rich text.
                QMessageBox::about(
                    windows_.find(QStringLiteral("main")),
                    QStringLiteral("About %1").arg(config_.productName),
                    QStringLiteral("<h3>%1</h3><p>Version %2</p>")
                        .arg(config_.productName.toHtmlEscaped(), config_.version.toHtmlEscaped()));
            });
            break;
        }
        case StandardItem::Quit: {
            QAction* quit = menu->addAction(QStringLiteral("Quit %1").arg(product));
            quit->setMenuRole(QAction::QuitRole);
            // Quit uses the platform's standard key and ends the event loop through
            // QApplication::quit.
            quit->setShortcut(QKeySequence::Quit);
            quit->setShortcutContext(Qt::ApplicationShortcut);
            connect(quit, &QAction::triggered, qApp, &QApplication::quit);
            break;
        }
        // No action is added for these.
        case StandardItem::Services:
        case StandardItem::Hide:
        case StandardItem::HideOthers:
        case StandardItem::ShowAll:
            // macOS application-menu items; the system provides them there.
            break;
        case StandardItem::Undo:
            // The editing items show their standard key in the label but set no shortcut; choosing
            // one acts on the page in front.
            connect(menu->addAction(withShownKey(QStringLiteral("Undo"), QKeySequence::Undo)),
                    &QAction::triggered, this, [] { triggerInPage(QWebEnginePage::Undo); });
            break;
        case StandardItem::Redo:
            connect(menu->addAction(withShownKey(QStringLiteral("Redo"), QKeySequence::Redo)),
                    &QAction::triggered, this, [] { triggerInPage(QWebEnginePage::Redo); });
            break;
        case StandardItem::Cut:
            connect(menu->addAction(withShownKey(QStringLiteral("Cut"), QKeySequence::Cut)),
                    &QAction::triggered, this, [] { triggerInPage(QWebEnginePage::Cut); });
            break;
        case StandardItem::Copy:
            connect(menu->addAction(withShownKey(QStringLiteral("Copy"), QKeySequence::Copy)),
                    &QAction::triggered, this, [] { triggerInPage(QWebEnginePage::Copy); });
            break;
        case StandardItem::Paste:
            connect(menu->addAction(withShownKey(QStringLiteral("Paste"), QKeySequence::Paste)),
                    &QAction::triggered, this, [] { triggerInPage(QWebEnginePage::Paste); });
            break;
        case StandardItem::SelectAll:
            connect(menu->addAction(
                        withShownKey(QStringLiteral("Select All"), QKeySequence::SelectAll)),
                    &QAction::triggered, this, [] { triggerInPage(QWebEnginePage::SelectAll); });
            break;
        case StandardItem::FullScreen: {
            QAction* full = menu->addAction(QStringLiteral("Toggle Full Screen"));
            full->setShortcut(QKeySequence::FullScreen);
            full->setShortcutContext(Qt::ApplicationShortcut);
            connect(full, &QAction::triggered, this, [] {
                if (HostWindow* window = activeHostWindow()) {
                    // Toggles the window in front, not necessarily the main window.
                    window->isFullScreen() ? window->showNormal() : window->showFullScreen();
                }
            });
            break;
        }
        case StandardItem::Minimize: {
            QAction* minimize = menu->addAction(QStringLiteral("Minimize"));
            // Qt's "Ctrl" is Command on macOS, so this is Command+M there and Control+M elsewhere.
            minimize->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
            minimize->setShortcutContext(Qt::ApplicationShortcut);
            connect(minimize, &QAction::triggered, this, [] {
                if (HostWindow* window = activeHostWindow()) window->showMinimized();
            });
            break;
        }
        case StandardItem::Zoom:
            connect(menu->addAction(QStringLiteral("Zoom")), &QAction::triggered, this, [] {
                if (HostWindow* window = activeHostWindow()) {
                    window->isMaximized() ? window->showNormal() : window->showMaximized();
                }
            });
            break;
        case StandardItem::None:
            break;
    }
}

// Whichever window is in front, the event goes to the main window; it is dropped when there is no
// main window or menuEventFor gives no event for this item and planner state.
void AppMenu::choose(const QString& itemId) {
    HostWindow* main = windows_.find(QStringLiteral("main"));
    if (!main) return;
    const auto event = menuEventFor(itemId, plannerMenu_.isActive());
    if (!event) return;
    main->dispatchEvent(event->name,
                        event->detail ? std::optional<QJsonValue>(*event->detail) : std::nullopt);
}

}  // namespace quillory
