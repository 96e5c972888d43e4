// Text files as the interface reads them, whichever way they reach it (a launch argument, the
// Open panel, the bridge): UTF-8 with or without a byte-order mark, or UTF-16 in either byte
// order with one — the marks a browser's decoder recognises.
#pragma once

#include <QByteArray>
#include <QString>

namespace quillory {

QString decodeTextFile(const QByteArray& bytes);

// The same text as UTF-8 without a mark, for a page that decodes it as UTF-8. A file that is
// already that comes back as it is, without a copy.
QByteArray textFileAsUtf8(const QByteArray& bytes);

}  // namespace quillory
