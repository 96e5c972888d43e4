// The app:// scheme: serves the embedded interface files and nothing else.
#pragma once

#include <QWebEngineUrlSchemeHandler>

#include "shell/AssetStore.h"

namespace quillory {

inline constexpr char kAppScheme[] = "app";
inline constexpr char kAppHost[] = "quillory";

// Must run before the QApplication is created.
void registerAppScheme();

// The address of a route of the interface, e.g. "planner/dashboard" → app://quillory/planner/...
QUrl appUrl(const QString& route);
bool isAppUrl(const QUrl& url);

class AppSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    AppSchemeHandler(const AssetStore& assets, QObject* parent = nullptr);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    const AssetStore& assets_;
};

}  // namespace quillory
