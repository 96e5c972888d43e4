// Accessors that copy under the member's own lock.
#include "menu/ShortcutsState.h"

namespace quillory {

// Returns a copy taken under itemsMutex_, so callers can iterate it after the lock is released;
// each QPointer in it becomes null once its action is destroyed.
QHash<QString, QPointer<QAction>> ShortcutsState::items() const {
    std::lock_guard lock(itemsMutex_);
    return items_;
}

void ShortcutsState::setItems(QHash<QString, QPointer<QAction>> items) {
    std::lock_guard lock(itemsMutex_);
    items_ = std::move(items);
}

ShortcutsConfig ShortcutsState::config() const {
    std::lock_guard lock(configMutex_);
    return config_;
}

// Each setter replaces the whole value under that member's own mutex, so updating one member never
// blocks readers of the others.
void ShortcutsState::setConfig(const ShortcutsConfig& config) {
    std::lock_guard lock(configMutex_);
    config_ = config;
}

QString ShortcutsState::path() const {
    std::lock_guard lock(pathMutex_);
    return path_;
}

void ShortcutsState::setPath(const QString& path) {
    std::lock_guard lock(pathMutex_);
    path_ = path;
}

}  // namespace quillory
