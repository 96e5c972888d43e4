// Replaces one file atomically: the bytes go to a temporary file beside it, renamed over it on
// commit, so a crash or a failed write never leaves half a file.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "commands/FileResult.h"
#include "commands/UniqueFd.h"

namespace quillory {

class AtomicWrite {
  public:
    // Starts replacing `resolvedPath`, a path with no symbolic link in it (FileAccess::resolve).
    // Neither the temporary file nor the rename follows a link: a link planted at the target is
    // replaced, never written through. The folder must exist; the target keeps its permissions.
    static FileResult<std::unique_ptr<AtomicWrite>> begin(const QString& resolvedPath);

    // Removes the temporary file unless the write was committed.
    ~AtomicWrite();
    AtomicWrite(const AtomicWrite&) = delete;
    AtomicWrite& operator=(const AtomicWrite&) = delete;

    FileResult<Done> append(const QByteArray& bytes);
    // Flushes the bytes to the disk, then puts the file in place of the target. Either way the
    // write is over afterwards.
    FileResult<Done> commit();

    const QString& path() const { return path_; }

  private:
    AtomicWrite(QString path, UniqueFd folder, UniqueFd file, QByteArray name,
                QByteArray temporaryName);
    void discard();

    QString path_;
    UniqueFd folder_;
    UniqueFd file_;
    QByteArray name_;
    QByteArray temporaryName_;
    bool finished_ = false;
};

}  // namespace quillory
