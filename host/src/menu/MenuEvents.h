// What each menu item raises in the main window's page.
#pragma once

#include <QString>
#include <optional>

namespace quillory {

struct MenuEvent {
    QString name;
    std::optional<QString> detail;

    bool operator==(const MenuEvent&) const = default;
};

// The event for a chosen item, given whether the planner page is shown; nullopt for ids that
// raise nothing (unknown ids, standard items).
std::optional<MenuEvent> menuEventFor(const QString& itemId, bool plannerShown);

}  // namespace quillory
