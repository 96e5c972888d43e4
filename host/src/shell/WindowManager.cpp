// The main window's closing ends the application; other windows just go away.
#include "shell/WindowManager.h"

#include "shell/AppScheme.h"
#include "shell/HostWindow.h"

namespace quillory {

// The saved geometry is read once, here. A missing or corrupt file yields an empty map, so every
// window starts as its config says.
WindowManager::WindowManager(QWebEngineProfile* profile, PageServices services, QString statePath,
                             QObject* parent)
    : QObject(parent),
      profile_(profile),
      services_(std::move(services)),
      statePath_(std::move(statePath)),
      saved_(WindowStateFile::read(statePath_)) {}

HostWindow* WindowManager::create(const WindowConfig& config, const QString& firstDocumentScript) {
    // Labels are unique. Creating a label that is already open returns nullptr and leaves the open
    // window untouched.
    if (find(config.label)) return nullptr;
    auto* window =
        new HostWindow(profile_, config, appUrl(config.page), services_, firstDocumentScript);
    windows_.insert(config.label, window);
    // A closing window's last geometry goes into saved_, so saveStates still writes it after the
    // window is gone.
    connect(window, &HostWindow::closing, this,
            [this](const QString& label, const WindowGeometry& geometry) {
                saved_.insert(label, geometry);
                windows_.remove(label);
                if (label == QLatin1String("main")) emit mainWindowClosed();
            });
    // constFind looks up the label without adding a default entry, so a window with no saved state
    // gets nullptr.
    const auto saved = saved_.constFind(config.label);
    window->showAsConfigured(saved != saved_.constEnd() ? &saved.value() : nullptr);
    return window;
}

HostWindow* WindowManager::find(const QString& label) const {
    const auto it = windows_.constFind(label);
    // A QPointer turns null once its window is deleted, so a window destroyed elsewhere reads as
    // absent.
    return it == windows_.constEnd() ? nullptr : it.value().data();
}

void WindowManager::destroyAll() {
    // The loop runs over a copy, and windows_ is cleared first, so nothing looks up a window while
    // it is being deleted. Deleting a null pointer does nothing.
    const auto windows = windows_;
    windows_.clear();
    for (const QPointer<HostWindow>& window : windows) delete window.data();
}

bool WindowManager::saveStates() {
    for (auto it = windows_.constBegin(); it != windows_.constEnd(); ++it) {
        // Windows already deleted are skipped and keep the geometry they had when they closed.
        if (it.value()) saved_.insert(it.key(), it.value()->geometrySnapshot());
    }
    return WindowStateFile::write(statePath_, saved_);
}

}  // namespace quillory
