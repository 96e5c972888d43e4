// Shared host state: the configurable menu items, the current accelerators and their file.
#pragma once

#include <QAction>
#include <QHash>
#include <QPointer>
#include <QString>
#include <mutex>

#include "menu/ShortcutsConfig.h"

namespace quillory {

// Each member has its own mutex, held only for a copy or an update and never nested.
class ShortcutsState {
  public:
    QHash<QString, QPointer<QAction>> items() const;
    // Runs `work` on the items while holding their lock (and no other).
    template <typename Work>
    void withItems(Work&& work) const {
        std::lock_guard lock(itemsMutex_);
        work(items_);
    }
    void setItems(QHash<QString, QPointer<QAction>> items);

    ShortcutsConfig config() const;
    void setConfig(const ShortcutsConfig& config);

    QString path() const;
    void setPath(const QString& path);

  private:
    mutable std::mutex itemsMutex_;
    QHash<QString, QPointer<QAction>> items_;
    mutable std::mutex configMutex_;
    ShortcutsConfig config_ = ShortcutsConfig::defaults();
    mutable std::mutex pathMutex_;
    QString path_;
};

}  // namespace quillory
