// A secure, CORS-enabled standard scheme, so the interface gets an origin with local storage.
#include "shell/AppScheme.h"

#include <QBuffer>
#include <QUrlQuery>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace quillory {

void registerAppScheme() {
    QWebEngineUrlScheme scheme(kAppScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Not LocalAccessAllowed: that would let the interface's documents load file: addresses.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled |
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
    // Both scheme and host must match, so an app: address with another host, or an empty
    // initiator, counts as outside.
    return url.scheme() == QLatin1String(kAppScheme) && url.host() == QLatin1String(kAppHost);
}

AppRoute routeOf(const QUrl& url, const QByteArray& method, const QUrl& initiator) {
    if (!isAppUrl(url) || method != "GET") return AppRoute::Refused;
    AppRoute route = AppRoute::Asset;
    if (url.path() == QLatin1String(kLaunchFileRoute)) route = AppRoute::LaunchFile;
    if (url.path() == QLatin1String(kFileRoute)) route = AppRoute::File;
    if (route == AppRoute::Asset) return route;
    return isAppUrl(initiator) ? route : AppRoute::Refused;
}

AppSchemeHandler::AppSchemeHandler(const AssetStore& assets, PageFiles files, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), assets_(assets), files_(std::move(files)) {}

// Any failure is the page's to report: it reads the file through the bridge then, which tells
// it why.
void AppSchemeHandler::replyWithFile(QWebEngineUrlRequestJob* job,
                                     const std::optional<QByteArray>& text) {
    // The JSON content type is used whatever the file holds; a nullopt becomes UrlNotFound, the
    // same answer a route gets when no reader is set.
    if (text) {
        replyWith(job, QByteArrayLiteral("application/json"), *text);
    } else {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
}

void AppSchemeHandler::replyWith(QWebEngineUrlRequestJob* job, const QByteArray& mimeType,
                                 const QByteArray& data) {
    // The buffer is parented to the job, so it lives while the job reads from it and is deleted
    // with the job.
    auto* buffer = new QBuffer(job);
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    job->reply(mimeType, buffer);
}

void AppSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    switch (routeOf(url, job->requestMethod(), job->initiator())) {
        case AppRoute::Refused:
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        case AppRoute::LaunchFile:
            // An unset reader counts as no file, so the page gets UrlNotFound.
            replyWithFile(job, files_.launchFile ? files_.launchFile() : std::nullopt);
            return;
        case AppRoute::File: {
            const QString path =
                QUrlQuery(url).queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
            replyWithFile(job, files_.file && !path.isEmpty() ? files_.file(path) : std::nullopt);
            return;
        }
        case AppRoute::Asset:
            break;
    }
    // Refused means the path held "..", a backslash or a NUL; NotFound means no entry answered, or
    // the entry failed to decompress.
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
    replyWith(job, lookup.asset->mimeType, lookup.asset->data);
}

}  // namespace quillory
