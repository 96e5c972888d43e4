// Shared host state: the menu items that work only while the planner page is shown.
#pragma once

#include <QAction>
#include <QPointer>
#include <atomic>
#include <mutex>
#include <vector>

namespace quillory {

class PlannerMenuState {
  public:
    void setItems(std::vector<QPointer<QAction>> items);

    // Records the flag, then enables or disables every planner-only item. A failure of one item
    // (or of the item list's lock) never fails the call: the flag is recorded regardless.
    void setActive(bool active);
    bool isActive() const { return active_.load(); }

    std::size_t itemCount() const;

  private:
    mutable std::mutex itemsMutex_;
    std::vector<QPointer<QAction>> items_;
    std::atomic<bool> active_{false};
};

}  // namespace quillory
