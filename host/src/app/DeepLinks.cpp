// File URLs are the one form the interface receives, whatever the launcher passed.
#include "app/DeepLinks.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace quillory {

DeepLinks::DeepLinks(QStringList launchUrls, QObject* parent)
    : QObject(parent), launchUrls_(std::move(launchUrls)) {}

QStringList DeepLinks::toFileUrls(const QStringList& arguments, const QString& workingDir) {
    QStringList urls;
    for (const QString& argument : arguments) {
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) continue;
        static const QRegularExpression schemePrefix(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
        if (schemePrefix.match(argument).hasMatch()) {
            // Only file URLs are files to open; other addresses are not ours to follow.
            const QUrl url(argument);
            if (url.isValid() && url.isLocalFile()) urls << url.toString(QUrl::FullyEncoded);
            continue;
        }
        const QString absolute =
            QDir::isAbsolutePath(argument) ? argument : QDir(workingDir).absoluteFilePath(argument);
        urls << QUrl::fromLocalFile(QDir::cleanPath(absolute)).toString(QUrl::FullyEncoded);
    }
    return urls;
}

QString DeepLinks::localPath(const QString& url) {
    const QUrl parsed(url);
    return parsed.isLocalFile() ? parsed.toLocalFile() : QString();
}

void DeepLinks::deliver(const QStringList& urls) {
    if (!urls.isEmpty()) emit opened(urls);
}

}  // namespace quillory
