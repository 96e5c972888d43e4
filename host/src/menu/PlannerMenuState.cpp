// The item list's lock is held only while the items are switched; nothing nests inside it.
#include "menu/PlannerMenuState.h"

#include <system_error>

namespace quillory {

void PlannerMenuState::setItems(std::vector<QPointer<QAction>> items) {
    std::lock_guard lock(itemsMutex_);
    items_ = std::move(items);
}

void PlannerMenuState::setActive(bool active) {
    active_.store(active);
    std::unique_lock<std::mutex> lock(itemsMutex_, std::defer_lock);
    try {
        lock.lock();
    } catch (const std::system_error&) {
        return;  // the flag is recorded; the items stay as they are
    }
    if (!active) available_.clear();
    apply();
}

void PlannerMenuState::setAvailable(QSet<QString> itemIds) {
    std::unique_lock<std::mutex> lock(itemsMutex_, std::defer_lock);
    try {
        lock.lock();
    } catch (const std::system_error&) {
        return;
    }
    available_ = std::move(itemIds);
    apply();
}

// Called with the item list's lock held.
void PlannerMenuState::apply() {
    const bool active = active_.load();
    for (const QPointer<QAction>& item : items_) {
        if (item) item->setEnabled(active && available_.contains(item->objectName()));
    }
}

std::size_t PlannerMenuState::itemCount() const {
    std::lock_guard lock(itemsMutex_);
    return items_.size();
}

}  // namespace quillory
