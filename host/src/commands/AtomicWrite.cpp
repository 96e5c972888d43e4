// The temporary file is made with O_EXCL | O_NOFOLLOW inside the folder opened without following
// links, and renameat() replaces whatever the target's name holds — a link included — instead of
// following it. QSaveFile would resolve a link at the target and write where it points.
#include "commands/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "commands/NoFollow.h"

namespace quillory {
namespace {

constexpr int kNameAttempts = 16;

FileError lastError() {
    return FileError{systemErrorText(errno)};
}

QByteArray temporaryNameFor(const QByteArray& name) {
    return name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
}

// Some file systems cannot flush on request; their writes are as safe as they get anyway.
bool flushFailed(int fd) {
    if (::fdatasync(fd) == 0) return false;
    return errno != EINVAL && errno != ENOTSUP && errno != EROFS;
}

}  // namespace

AtomicWrite::AtomicWrite(QString path, UniqueFd folder, UniqueFd file, QByteArray name,
                         QByteArray temporaryName)
    : path_(std::move(path)),
      folder_(std::move(folder)),
      file_(std::move(file)),
      name_(std::move(name)),
      temporaryName_(std::move(temporaryName)) {}

FileResult<std::unique_ptr<AtomicWrite>> AtomicWrite::begin(const QString& resolvedPath) {
    const QFileInfo info(resolvedPath);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty()) return FileError{systemErrorText(EISDIR)};
    UniqueFd folder = openFolderNoFollow(info.path());
    if (!folder.valid()) return lastError();

    // What is there now decides the permissions; a folder or a link at the target is refused.
    mode_t mode = 0;
    struct stat existing {};
    if (::fstatat(folder.get(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(existing.st_mode)) return FileError{systemErrorText(EISDIR)};
        if (S_ISLNK(existing.st_mode)) return FileError{systemErrorText(ELOOP)};
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        return lastError();
    }

    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray temporaryName = temporaryNameFor(name);
        // A new file gets the usual 0666 less the umask, as any other program's would.
        UniqueFd file(::openat(folder.get(), temporaryName.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file.valid()) {
            if (errno == EEXIST) continue;
            return lastError();
        }
        if (mode != 0 && ::fchmod(file.get(), mode) != 0) {
            const FileError error = lastError();
            ::unlinkat(folder.get(), temporaryName.constData(), 0);
            return error;
        }
        return std::unique_ptr<AtomicWrite>(new AtomicWrite(
            resolvedPath, std::move(folder), std::move(file), name, std::move(temporaryName)));
    }
    return FileError{systemErrorText(EEXIST)};
}

AtomicWrite::~AtomicWrite() {
    discard();
}

void AtomicWrite::discard() {
    if (finished_) return;
    finished_ = true;
    file_.reset();
    ::unlinkat(folder_.get(), temporaryName_.constData(), 0);
}

FileResult<Done> AtomicWrite::append(const QByteArray& bytes) {
    if (finished_) return FileError{systemErrorText(EBADF)};
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file_.get(), data, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            const FileError error = lastError();
            discard();
            return error;
        }
        data += written;
        left -= written;
    }
    return Done{};
}

FileResult<Done> AtomicWrite::commit() {
    if (finished_) return FileError{systemErrorText(EBADF)};
    // On the disk before it takes the target's name: after a power cut the target is the old
    // file or the new one, never an empty one.
    if (flushFailed(file_.get()) || ::close(file_.release()) != 0) {
        const FileError error = lastError();
        discard();
        return error;
    }
    if (::renameat(folder_.get(), temporaryName_.constData(), folder_.get(), name_.constData()) !=
        0) {
        const FileError error = lastError();
        discard();
        return error;
    }
    finished_ = true;
    // The rename itself lasts once the folder is flushed; a folder that cannot be opened for
    // that (no read permission) still has the new file in place.
    const UniqueFd folder(::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) flushFailed(folder.get());
    return Done{};
}

}  // namespace quillory
