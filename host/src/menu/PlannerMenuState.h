// Shared host state: the menu items that work only while the planner page is shown, and of
// those the ones a command of the page can perform now.
#pragma once

#include <QAction>
#include <QPointer>
#include <QSet>
#include <QString>
#include <atomic>
#include <mutex>
#include <vector>

namespace quillory {

class PlannerMenuState {
  public:
    void setItems(std::vector<QPointer<QAction>> items);

    // Records the flag, then enables the planner-only items the page can perform (none when not
    // active). A failure of one item (or of the item list's lock) never fails the call: the flag
    // is recorded regardless. Leaving the planner forgets what it could perform.
    void setActive(bool active);
    bool isActive() const { return active_.load(); }

    // The ids of the planner-only items a registered, enabled command of the page performs now;
    // an item the page does not name stays disabled, as its feature does not answer it.
    void setAvailable(QSet<QString> itemIds);

    std::size_t itemCount() const;

  private:
    void apply();

    mutable std::mutex itemsMutex_;
    std::vector<QPointer<QAction>> items_;
    QSet<QString> available_;
    std::atomic<bool> active_{false};
};

}  // namespace quillory
