// Text files decode the same whichever way they reach the page: UTF-8 with or without a mark,
// UTF-16 in either byte order with one.
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "QtPrinters.h"
#include "commands/TextDecoding.h"

using namespace quillory;

namespace {

QByteArray encoded(const QString& text, QStringConverter::Encoding encoding, bool mark) {
    QStringEncoder encoder(
        encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

TEST(TextDecoding, ReadsEveryEncodingThePageReads) {
    // Beyond Latin-1 and beyond the basic plane, so a wrong decoder cannot pass by chance.
    const QString text = QStringLiteral("{\"title\": \"Sm\u00e5 \u2014 Tide \U0001F30A\"}");
    struct Case {
        const char* name;
        QStringConverter::Encoding encoding;
        bool mark;
    };
    const Case cases[] = {
        {"UTF-8", QStringConverter::Utf8, false},
        {"UTF-8 with a mark", QStringConverter::Utf8, true},
        {"UTF-16LE with a mark", QStringConverter::Utf16LE, true},
        {"UTF-16BE with a mark", QStringConverter::Utf16BE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = encoded(text, c.encoding, c.mark);
        EXPECT_EQ(decodeTextFile(bytes), text);
        EXPECT_EQ(textFileAsUtf8(bytes), text.toUtf8());
    }
    // Only the mark is taken off: a U+FEFF after it is the text's own.
    const QByteArray twice = encoded(QStringLiteral("\uFEFFx"), QStringConverter::Utf16BE, true);
    ASSERT_EQ(twice, QByteArray("\xFE\xFF\xFE\xFF\0x", 6));
    EXPECT_EQ(decodeTextFile(twice), QStringLiteral("\uFEFFx"));
}

TEST(TextDecoding, LeavesUnmarkedTextAsItIs) {
    // Not UTF-8 at all: each bad byte becomes one replacement character, as in the page, and the
    // bytes handed on are the file's own.
    const QByteArray latin1("caf\xe9");
    EXPECT_EQ(decodeTextFile(latin1), QStringLiteral("caf\uFFFD"));
    EXPECT_EQ(textFileAsUtf8(latin1), latin1);
    // A marked UTF-16 file cut in the middle of a character loses only that character.
    const QByteArray cut =
        encoded(QStringLiteral("ab"), QStringConverter::Utf16LE, true).chopped(1);
    EXPECT_EQ(decodeTextFile(cut), QStringLiteral("a\uFFFD"));
    EXPECT_EQ(decodeTextFile(QByteArray()), QString());
}

}  // namespace
