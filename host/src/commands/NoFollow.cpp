// Each component is opened relative to the one before with O_NOFOLLOW, so no link is ever
// crossed; a component that is a link fails instead of leading elsewhere.
#include "commands/NoFollow.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace quillory {
namespace {

// O_PATH gives a descriptor usable only as a base for openat, with no read permission needed. With
// O_PATH, O_NOFOLLOW can open the link itself instead of failing, which is why each result is
// checked again with isFolder.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Sets errno to ENOTDIR when the descriptor is not a folder, so the caller's errno-based message
// still names the cause.
bool isFolder(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) return true;
    errno = ENOTDIR;
    return false;
}

}  // namespace

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

UniqueFd openFolderNoFollow(const QString& absolutePath) {
    if (!absolutePath.startsWith(QLatin1Char('/'))) {
        errno = EINVAL;
        return {};
    }
    UniqueFd folder(::open("/", kFolderFlags));
    if (!folder.valid()) return {};
    // SkipEmptyParts makes "//a///b" walk "a" then "b"; "/" itself has no parts and returns the
    // root descriptor.
    for (const QString& part : absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // "." and ".." are refused rather than resolved: ".." would step back out of a folder
        // already opened and checked.
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            errno = EINVAL;
            return {};
        }
        UniqueFd next(::openat(folder.get(), QFile::encodeName(part).constData(), kFolderFlags));
        if (!next.valid()) return {};
        if (!isFolder(next.get())) return {};
        folder = std::move(next);
    }
    return folder;
}

FileResult<QByteArray> readFileNoFollow(const QString& absolutePath) {
    const QFileInfo info(absolutePath);
    // For "/a/b.txt" the folder "/a" is opened without following links, then "b.txt" is opened
    // relative to it, also with O_NOFOLLOW.
    const UniqueFd folder = openFolderNoFollow(info.path());
    if (!folder.valid()) return FileError{systemErrorText(errno)};
    // Non-blocking, so that opening a named pipe returns at once (and is then refused).
    UniqueFd fd(::openat(folder.get(), QFile::encodeName(info.fileName()).constData(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) return FileError{systemErrorText(errno)};
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return FileError{systemErrorText(errno)};
    if (S_ISDIR(status.st_mode)) return FileError{systemErrorText(EISDIR)};
    // Character and block devices, sockets and named pipes all fail here, after the open and
    // before any read.
    if (!S_ISREG(status.st_mode)) return FileError{QStringLiteral("Not a regular file")};

    QByteArray bytes;
    // The size only sizes the buffer; the loop reads until end of file, so a file that changes
    // size meanwhile is still read up to its end.
    bytes.reserve(qsizetype(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A read interrupted by a signal is retried instead of being reported as an error.
            if (errno == EINTR) continue;
            return FileError{systemErrorText(errno)};
        }
        if (got == 0) break;
        bytes.append(buffer, qsizetype(got));
    }
    return bytes;
}

}  // namespace quillory
