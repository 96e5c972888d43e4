// A secure, CORS-enabled standard scheme, so the interface gets an origin with local storage.
#include "shell/AppScheme.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace quillory {

void registerAppScheme() {
    QWebEngineUrlScheme scheme(kAppScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                    QWebEngineUrlScheme::CorsEnabled |
                    QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl appUrl(const QString& route) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kAppScheme));
    url.setHost(QString::fromLatin1(kAppHost));
    QString path = route;
    if (!path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
    url.setPath(path);
    return url;
}

bool isAppUrl(const QUrl& url) {
    return url.scheme() == QLatin1String(kAppScheme) && url.host() == QLatin1String(kAppHost);
}

AppSchemeHandler::AppSchemeHandler(const AssetStore& assets, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), assets_(assets) {}

void AppSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    if (!isAppUrl(url) || job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const AssetStore::Lookup lookup = assets_.resolve(url.path(QUrl::FullyDecoded));
    switch (lookup.status) {
        case AssetStore::Status::Refused:
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        case AssetStore::Status::NotFound:
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        case AssetStore::Status::Found:
            break;
    }
    auto* buffer = new QBuffer(job);
    buffer->setData(lookup.asset->data);
    buffer->open(QIODevice::ReadOnly);
    job->reply(lookup.asset->mimeType, buffer);
}

}  // namespace quillory
