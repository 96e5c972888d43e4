// Creates windows by label, finds them, and keeps their geometry across runs.
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>

#include "app/AppConfig.h"
#include "shell/PageServices.h"
#include "shell/WindowStateFile.h"

class QWebEngineProfile;

namespace quillory {

class HostWindow;

class WindowManager : public QObject {
    Q_OBJECT
  public:
    // Every window's page gets `services`.
    WindowManager(QWebEngineProfile* profile, PageServices services, QString statePath,
                  QObject* parent = nullptr);

    // Creates, loads and shows a window; nullptr when a window with that label exists.
    // `firstDocumentScript` as for HostWindow.
    HostWindow* create(const WindowConfig& config, const QString& firstDocumentScript = {});
    HostWindow* find(const QString& label) const;

    // Deletes the remaining windows (their pages must go before the web profile does).
    void destroyAll();

    // Writes every window's geometry (open ones now, closed ones as they were) to the file.
    bool saveStates();

  signals:
    void mainWindowClosed();

  private:
    QWebEngineProfile* profile_;
    PageServices services_;
    QString statePath_;
    WindowStates saved_;  // read once at start, updated as windows close
    QMap<QString, QPointer<HostWindow>> windows_;
};

}  // namespace quillory
