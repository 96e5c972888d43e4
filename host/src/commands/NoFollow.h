// Opening by a path in which no component may be a symbolic link. FileAccess resolves a path and
// checks it against its scope; opening it this way makes sure that what is used is what was
// checked, even when a link is planted between the check and the use.
#pragma once

#include <QByteArray>
#include <QString>

#include "commands/FileResult.h"
#include "commands/UniqueFd.h"

namespace quillory {

// The folder at `absolutePath`, opened one component at a time from the root. Invalid, with
// errno set, when it cannot be opened or when any component is a symbolic link (ENOTDIR/ELOOP).
UniqueFd openFolderNoFollow(const QString& absolutePath);

// The whole of a regular file; the operating system's error text otherwise. A symbolic link,
// a folder or a device is refused rather than read (a named pipe would block the host).
FileResult<QByteArray> readFileNoFollow(const QString& absolutePath);

// The operating system's text for an errno value.
QString systemErrorText(int error);

}  // namespace quillory
