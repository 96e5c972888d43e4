// Scope checks and atomic writes (QSaveFile writes a temporary file, then renames it).
#include "commands/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quillory {
namespace {

bool isWithin(const QString& path, const QString& root) {
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + '/');
}

}  // namespace

FileAccess::FileAccess(const QStringList& roots, ChunkedWrites::Clock clock)
    : openWrites_(std::move(clock)) {
    for (const QString& root : roots) {
        if (!root.isEmpty()) roots_.push_back(resolve(root));
    }
}

QString FileAccess::resolve(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return {};
    QString existing = QDir::cleanPath(path);
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing) break;
        missing.prepend(info.fileName());
        existing = parent;
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty()) canonical = existing;
    if (missing.isEmpty()) return canonical;
    return QDir::cleanPath(canonical + QLatin1Char('/') + missing.join(QLatin1Char('/')));
}

void FileAccess::grant(const QString& path) {
    const QString resolved = resolve(path);
    if (resolved.isEmpty()) return;
    std::lock_guard lock(grantsMutex_);
    grants_.insert(resolved);
}

std::optional<QString> FileAccess::authorise(const QString& path) const {
    const QString resolved = resolve(path);
    if (resolved.isEmpty()) return std::nullopt;
    for (const QString& root : roots_) {
        if (isWithin(resolved, root)) return resolved;
    }
    std::lock_guard lock(grantsMutex_);
    if (grants_.contains(resolved)) return resolved;
    return std::nullopt;
}

FileError FileAccess::denied(const QString& path) {
    return {QStringLiteral("Access to %1 is not allowed: it is outside Quillory's folders and "
                           "was not chosen by the user")
                .arg(path)};
}

FileResult<QByteArray> FileAccess::read(const QString& path) const {
    const auto resolved = authorise(path);
    if (!resolved) return denied(path);
    QFile file(*resolved);
    if (!file.open(QIODevice::ReadOnly)) return FileError{file.errorString()};
    if (QFileInfo(file).isDir()) return FileError{QStringLiteral("Is a directory")};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return FileError{file.errorString()};
    return bytes;
}

FileResult<Done> FileAccess::write(const QString& path, const QByteArray& bytes) const {
    const auto resolved = authorise(path);
    if (!resolved) return denied(path);
    QSaveFile file(*resolved);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return FileError{file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString message = file.errorString();
        file.cancelWriting();
        return FileError{message};
    }
    if (!file.commit()) return FileError{file.errorString()};
    return Done{};
}

FileResult<QString> FileAccess::beginWrite(const QString& path, const QObject* owner) {
    const auto resolved = authorise(path);
    if (!resolved) return denied(path);
    return openWrites_.begin(*resolved, owner);
}

FileResult<Done> FileAccess::makeDirectory(const QString& path, bool recursive) const {
    const auto resolved = authorise(path);
    if (!resolved) return denied(path);
    QDir dir;
    if (QFileInfo(*resolved).isDir()) {
        if (recursive) return Done{};
        return FileError{QStringLiteral("File exists")};
    }
    const bool ok = recursive ? dir.mkpath(*resolved) : dir.mkdir(*resolved);
    if (!ok) {
        return FileError{QFileInfo::exists(*resolved) ? QStringLiteral("File exists")
                                                      : QStringLiteral("Could not create %1")
                                                            .arg(*resolved)};
    }
    return Done{};
}

FileResult<bool> FileAccess::exists(const QString& path) const {
    const auto resolved = authorise(path);
    if (!resolved) return denied(path);
    return QFileInfo::exists(*resolved);
}

}  // namespace quillory
