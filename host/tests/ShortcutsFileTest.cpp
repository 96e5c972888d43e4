// "shortcuts.json": lenient reading, whole-file rejection, start-up rules, exact writing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "menu/ShortcutsFile.h"

using namespace quillory;

namespace {

// Searches the key table in order; on a miss it records a non-fatal failure and returns 0, so the
// test goes on and reports its other mismatches instead of stopping here.
std::size_t indexOf(std::string_view key) {
    for (std::size_t i = 0; i < kShortcutKeys.size(); ++i) {
        if (kShortcutKeys[i].key == key) return i;
    }
    ADD_FAILURE() << "no key " << key;
    return 0;
}

// The QFile closes as it leaves scope on return, so the bytes are on disk before the caller loads
// the path. A failed open is only a non-fatal expectation, and the path is returned all the same.
QString writeFile(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("shortcuts.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// An unknown key holding an array is ignored rather than rejecting the file; only the one named
// accelerator moves away from its default.
TEST(ShortcutsFile, MissingKeysTakeTheirDefaults) {
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, R"({"version": 2, "view_sq": "CmdOrCtrl+Alt+9", "x": [1]})");
    const ShortcutsConfig config = ShortcutsFile::load(path);
    ShortcutsConfig expected = ShortcutsConfig::defaults();
    expected.accelerators[indexOf("view_sq")] = QStringLiteral("CmdOrCtrl+Alt+9");
    EXPECT_EQ(config, expected);
}

// Each text fails a different rule: an older or zero version, a non-string accelerator, a repeated
// key, a version that is a string or not whole, truncated JSON, a top-level array, and an empty
// file.
TEST(ShortcutsFile, UnusableFilesGiveTheDefaultsAndStayUntouched) {
    const char* files[] = {
        R"({"version": 1, "view_sq": "CmdOrCtrl+Alt+9"})",
        R"({"version": 0})",
        R"({"version": 2, "nav_atlas": 2})",
        R"({"version": 2, "view_sq": "A", "view_sq": "B"})",
        R"({"version": "2"})",
        R"({"version": 2.5})",
        R"({"version": 2,)",
        R"([])",
        "",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        QTemporaryDir dir;
        const QString path = writeFile(dir, text);
        EXPECT_EQ(ShortcutsFile::load(path), ShortcutsConfig::defaults());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Reading the bytes back shows that load neither repairs nor rewrites a file it rejects.
        EXPECT_EQ(file.readAll(), QByteArray(text));
    }
    // A file that does not exist also gives the defaults.
    QTemporaryDir empty;
    EXPECT_EQ(ShortcutsFile::load(empty.filePath(QStringLiteral("absent.json"))),
              ShortcutsConfig::defaults());
}

// The same inner key in different objects is allowed; the escaped key and the plain key become the
// same name once unescaped, so that file is rejected as a duplicate.
TEST(ShortcutsFile, RepeatedKeysAreFoundOnlyAtTheTopLevel) {
    EXPECT_TRUE(std::holds_alternative<ShortcutsConfig>(
        ShortcutsFile::parse(R"({"version": 2, "a": {"k": 1, "j": {"k": 2}}, "b": {"k": 3}})")));
    EXPECT_TRUE(std::holds_alternative<ShortcutsParseError>(
        ShortcutsFile::parse(R"({"version": 2, "a\u0062": 1, "ab": 2})")));
}

TEST(ShortcutsFile, WritesVersionFirstThenEveryKeyInOrder) {
    ShortcutsConfig config = ShortcutsConfig::defaults();
    config.accelerators[indexOf("toggle_dark")] = QStringLiteral("CmdOrCtrl+\"Q\"");
    config.accelerators[indexOf("view_locations")].reset();
    const QByteArray text = ShortcutsFile::serialise(config);
    const QByteArray expectedStart =
        "{\n  \"version\": 2,\n  \"view_locations\": null,\n  \"view_sq\": null,\n"
        "  \"view_kn\": \"CmdOrCtrl+Shift+K\",\n";
    EXPECT_TRUE(text.startsWith(expectedStart)) << text.toStdString();
    EXPECT_TRUE(text.contains("  \"toggle_dark\": \"CmdOrCtrl+\\\"Q\\\"\",\n"));
    EXPECT_TRUE(text.endsWith("  \"help_probe\": null\n}"));
    // One newline after the opening brace, one after the version, and one after each key line; 34
    // means 32 keys.
    EXPECT_EQ(text.count('\n'), 34);
    // Parsing the written text must give back exactly the config that was written, including the
    // reset entry.
    const auto back = ShortcutsFile::parse(text);
    ASSERT_TRUE(std::holds_alternative<ShortcutsConfig>(back));
    EXPECT_EQ(std::get<ShortcutsConfig>(back), config);
}

TEST(ShortcutsFile, DefaultsMatchTheTable) {
    const ShortcutsConfig defaults = ShortcutsConfig::defaults();
    EXPECT_EQ(defaults.version, 2u);
    EXPECT_EQ(defaults.accelerators[indexOf("view_dashboard")], QStringLiteral("CmdOrCtrl+D"));
    EXPECT_EQ(defaults.accelerators[indexOf("add_beat_before")],
              QStringLiteral("CmdOrCtrl+Alt+Left"));
    EXPECT_EQ(defaults.accelerators[indexOf("char_cmm_tree")],
              QStringLiteral("CmdOrCtrl+Alt+Shift+T"));
    for (const char* absent : {"view_sq", "toggle_dark", "help_probe"}) {
        EXPECT_FALSE(defaults.accelerators[indexOf(absent)]) << absent;
    }
    // With an empty directory the path is just the bare file name.
    EXPECT_EQ(ShortcutsFile::pathIn(QString()), QStringLiteral("shortcuts.json"));
}

}  // namespace
