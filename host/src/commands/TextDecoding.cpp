// The mark decides; without one the text is UTF-8 (invalid sequences become U+FFFD, as in the
// page). UTF-32 marks are not looked for: "FF FE 00 00" begins UTF-16 text too, and browsers
// read it as that.
#include "commands/TextDecoding.h"

#include <QStringDecoder>
#include <optional>

namespace quillory {
namespace {

struct Marked {
    QStringConverter::Encoding encoding;
    qsizetype markLength;
};

std::optional<Marked> byteOrderMark(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return Marked{QStringConverter::Utf8, 3};
    if (bytes.startsWith("\xFF\xFE")) return Marked{QStringConverter::Utf16LE, 2};
    if (bytes.startsWith("\xFE\xFF")) return Marked{QStringConverter::Utf16BE, 2};
    return std::nullopt;
}

}  // namespace

QString decodeTextFile(const QByteArray& bytes) {
    const auto marked = byteOrderMark(bytes);
    if (!marked) return QString::fromUtf8(bytes);
    // Stateless: a character cut off at the end becomes U+FFFD instead of vanishing. The decoder
    // takes the mark off itself, and only the first one: a U+FEFF after it is the text's own.
    QStringDecoder decoder(marked->encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray textFileAsUtf8(const QByteArray& bytes) {
    const auto marked = byteOrderMark(bytes);
    if (!marked) return bytes;
    if (marked->encoding == QStringConverter::Utf8) return bytes.sliced(marked->markLength);
    return decodeTextFile(bytes).toUtf8();
}

}  // namespace quillory
