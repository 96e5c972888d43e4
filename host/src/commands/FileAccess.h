// File-system access for the interface, scoped to the app's own directories and to paths the
// user chose in a dialog or asked the app to open.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <mutex>
#include <optional>

#include "commands/ChunkedWrites.h"
#include "commands/FileResult.h"

namespace quillory {

class FileAccess {
  public:
    explicit FileAccess(const QStringList& roots, ChunkedWrites::Clock clock = {});

    // Lets the interface use this exact file (a dialog's choice, a file opened from outside).
    void grant(const QString& path);

    // The resolved absolute path when access is allowed; nullopt otherwise.
    std::optional<QString> authorise(const QString& path) const;

    // Errors of reads and writes name the file as it was asked for, then the system's reason.
    FileResult<QByteArray> read(const QString& path) const;
    // Replaces the file atomically: a crash mid-write never leaves a half-written file.
    FileResult<Done> write(const QString& path, const QByteArray& bytes) const;
    // A text too long for one message is written in parts: begin (same scope as write), append
    // the parts in order, then commit; until the commit the file stays as it was.
    FileResult<QString> beginWrite(const QString& path, const QObject* owner);
    ChunkedWrites& openWrites() { return openWrites_; }

    FileResult<Done> makeDirectory(const QString& path, bool recursive) const;
    FileResult<bool> exists(const QString& path) const;
    // Deletes one file of the app's own folders (a granted path is the user's and is never
    // deleted). A link is removed itself, never what it points to; a folder is refused. True
    // when a file was removed, false when there was none.
    FileResult<bool> removeOwn(const QString& path) const;

    // The absolute path with `.`, `..` and every symbolic link resolved, a link whose target does
    // not exist included (it resolves to that target): what is checked against the scope is where
    // a read or write would really land. The part of the path that does not exist is kept as
    // written. Empty for a relative path, or a path that cannot be resolved (a loop of links).
    static QString resolve(const QString& path);

    // Why `path` was refused.
    static FileError denied(const QString& path);

  private:
    QStringList roots_;
    mutable std::mutex grantsMutex_;
    QSet<QString> grants_;
    ChunkedWrites openWrites_;
};

}  // namespace quillory
