// Runs on the web engine's IO thread for every request the profile's pages make.
#include "shell/RequestGuard.h"

#include <QUrl>

#include "shell/AppScheme.h"

namespace quillory {

bool isRequestSchemeAllowed(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == QLatin1String(kAppScheme) || scheme == QLatin1String("http") ||
           scheme == QLatin1String("https") || scheme == QLatin1String("data") ||
           scheme == QLatin1String("blob");
}

RequestGuard::RequestGuard(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

void RequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (!isRequestSchemeAllowed(info.requestUrl())) info.block(true);
}

}  // namespace quillory
