// Scope checks on fully resolved paths, and the reads and atomic writes behind them. A path is
// resolved through every symbolic link (a dangling one included) before it is checked, and then
// used without following any link, so a link planted in the app's folders cannot lead a read or
// a write outside them.
#include "commands/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "commands/AtomicWrite.h"
#include "commands/NoFollow.h"

namespace quillory {
namespace {

// As many links as the kernel itself follows in one path.
constexpr int kMaxLinks = 40;

// "/data/app" contains "/data/app/x" but not "/data/apple". A root of "/" already ends in a slash,
// so it contains every absolute path.
bool isWithin(const QString& path, const QString& root) {
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + '/');
}

// "/a/b" gives "/a"; "/a" and "" give "", which resolve uses for the root folder.
QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QString() : path.left(slash);
}

// readlink does not add a terminator, and a result filling the whole 4096-byte buffer may be cut
// short, so it counts as a failure.
std::optional<QString> linkTarget(const QString& path) {
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t length =
        ::readlink(QFile::encodeName(path).constData(), buffer.data(), std::size_t(buffer.size()));
    if (length < 0 || length >= buffer.size()) return std::nullopt;
    return QFile::decodeName(buffer.left(length));
}

FileError failed(const char* action, const QString& path, const QString& reason) {
    return {QStringLiteral("Could not %1 %2: %3").arg(QLatin1String(action), path, reason)};
}

}  // namespace

// Roots are resolved the same way as requested paths, so both are compared in resolved form; a
// relative or unresolvable root is dropped.
FileAccess::FileAccess(const QStringList& roots, ChunkedWrites::Clock clock)
    : openWrites_(std::move(clock)) {
    for (const QString& root : roots) {
        const QString resolved = resolve(root);
        if (!resolved.isEmpty()) roots_.push_back(resolved);
    }
}

QString FileAccess::resolve(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return {};
    // cleanPath folds any ".." in the given path as text before any link is looked at. Only a ".."
    // coming from a link's target is applied to the resolved prefix below.
    QStringList pending = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved;  // empty for the root folder
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            // At the root, parentOf returns empty, which still stands for "/".
            resolved = parentOf(resolved);
            continue;
        }
        const QString candidate = resolved + QLatin1Char('/') + part;
        struct stat status {};
        // lstat inspects the entry itself, so a link is seen as a link even when its target is
        // missing.
        if (::lstat(QFile::encodeName(candidate).constData(), &status) != 0) {
            // From here on nothing exists yet: the rest is taken as written. A ".." below a
            // missing folder (from a link's target) leads nowhere the system could follow.
            if (pending.contains(QLatin1String(".."))) return {};
            // Example: for "/home/u/new/a.txt" with "new" missing, the result is
            // "/home/u/new/a.txt".
            pending.removeAll(QStringLiteral("."));
            pending.prepend(candidate);
            return pending.join(QLatin1Char('/'));
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved = candidate;
            continue;
        }
        // A link, dangling or not, is replaced by where it points, relative to its folder.
        const auto target = linkTarget(candidate);
        // A loop such as a→b→a runs past 40 links and gives an empty result.
        if (!target || target->isEmpty() || ++links > kMaxLinks) return {};
        // An absolute target restarts from the root. A relative one is taken from the link's
        // folder, because candidate was never added to resolved.
        if (target->startsWith(QLatin1Char('/'))) resolved.clear();
        // The target's parts go ahead of the remaining ones, so links inside the target are
        // resolved as well.
        pending = target->split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
    }
    return resolved.isEmpty() ? QStringLiteral("/") : resolved;
}

void FileAccess::grant(const QString& path) {
    const QString resolved = resolve(path);
    if (resolved.isEmpty()) return;
    // Grants are guarded by the mutex; roots_ is written only by the constructor.
    std::lock_guard lock(grantsMutex_);
    grants_.insert(resolved);
}

std::optional<QString> FileAccess::authorise(const QString& path) const {
    const QString resolved = resolve(path);
    if (resolved.isEmpty()) return std::nullopt;
    // A root covers its whole subtree, while a grant matches only its exact resolved path.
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
    FileResult<QByteArray> bytes = readFileNoFollow(*resolved);
    if (const auto* error = std::get_if<FileError>(&bytes)) {
        // The message names the path as it was asked for, not the resolved one.
        return failed("read", path, error->message);
    }
    return bytes;
}

FileResult<Done> FileAccess::write(const QString& path, const QByteArray& bytes) const {
    const auto resolved = authorise(path);
    if (!resolved) return denied(path);
    auto begun = AtomicWrite::begin(*resolved);
    if (const auto* error = std::get_if<FileError>(&begun)) {
        return failed("write", path, error->message);
    }
    AtomicWrite& file = *std::get<std::unique_ptr<AtomicWrite>>(begun);
    FileResult<Done> written = file.append(bytes);
    // Commit is attempted only after a successful append.
    if (std::holds_alternative<Done>(written)) written = file.commit();
    if (const auto* error = std::get_if<FileError>(&written)) {
        return failed("write", path, error->message);
    }
    return Done{};
}

FileResult<QString> FileAccess::beginWrite(const QString& path, const QObject* owner) {
    const auto resolved = authorise(path);
    if (!resolved) return denied(path);
    // Both the path as asked (for messages) and the resolved path are handed on; owner ties the
    // later parts to this caller.
    return openWrites_.begin(path, *resolved, owner);
}

FileResult<Done> FileAccess::makeDirectory(const QString& path, bool recursive) const {
    const auto resolved = authorise(path);
    if (!resolved) return denied(path);
    QDir dir;
    // An existing folder is a success when recursive and "File exists" otherwise. An existing file
    // makes mkdir fail, which is then reported as "File exists".
    if (QFileInfo(*resolved).isDir()) {
        if (recursive) return Done{};
        return FileError{QStringLiteral("File exists")};
    }
    const bool ok = recursive ? dir.mkpath(*resolved) : dir.mkdir(*resolved);
    if (!ok) {
        return FileError{QFileInfo::exists(*resolved)
                             ? QStringLiteral("File exists")
                             : QStringLiteral("Could not create %1").arg(*resolved)};
    }
    return Done{};
}

FileResult<bool> FileAccess::exists(const QString& path) const {
    const auto resolved = authorise(path);
    if (!resolved) return denied(path);
    return QFileInfo::exists(*resolved);
}

FileResult<bool> FileAccess::removeOwn(const QString& path) const {
    // Only the folder is resolved: the last component is what is removed, so a link there goes
    // and its target stays.
    const QString cleaned = QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
    const qsizetype slash = cleaned.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? QString() : cleaned.mid(slash + 1);
    // "/" gives an empty name and is refused.
    if (name.isEmpty() || name == QLatin1String("..")) return denied(path);
    // Example: for "/data/app/link" only "/data/app" is resolved, and "link" is removed from that
    // folder.
    const QString folder = resolve(slash == 0 ? QStringLiteral("/") : cleaned.left(slash));
    const bool inScope = !folder.isEmpty() &&
                         std::any_of(roots_.begin(), roots_.end(), [&folder](const QString& root) {
                             return isWithin(folder, root);
                         });
    // Only the roots count here; grants never allow a removal.
    if (!inScope) return denied(path);
    const UniqueFd dir = openFolderNoFollow(folder);
    if (!dir.valid()) return failed("remove", path, systemErrorText(errno));
    const QByteArray entry = QFile::encodeName(name);
    struct stat status {};
    // AT_SYMLINK_NOFOLLOW reads the entry itself, so a link to a folder is still removed as a
    // link.
    if (::fstatat(dir.get(), entry.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        // A missing file is a false result, not an error; the same holds when it disappears just
        // before unlinkat.
        if (errno == ENOENT) return false;
        return failed("remove", path, systemErrorText(errno));
    }
    if (S_ISDIR(status.st_mode)) return failed("remove", path, systemErrorText(EISDIR));
    if (::unlinkat(dir.get(), entry.constData(), 0) != 0) {
        if (errno == ENOENT) return false;
        return failed("remove", path, systemErrorText(errno));
    }
    return true;
}

}  // namespace quillory
