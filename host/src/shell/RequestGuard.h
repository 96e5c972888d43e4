// Refuses every request of the interface's pages to a scheme the interface has no use for.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace quillory {

// The schemes a page may load from: its own app:// files, the content service over http(s),
// and the data: and blob: addresses it makes itself. Anything else — file: above all — would
// let a page (or a script injected into one through imported prose) read the user's disk.
bool isRequestSchemeAllowed(const QUrl& url);

class RequestGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
  public:
    explicit RequestGuard(QObject* parent = nullptr);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace quillory
