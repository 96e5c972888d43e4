// ".window-state.json": round trip, missing, corrupt and partial files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "shell/WindowStateFile.h"

using quillory::WindowGeometry;
using quillory::WindowStateFile;
using quillory::WindowStates;

namespace {

// Only the temporary directory exists, so a successful write here also means the missing "cfg"
// folder was created.
TEST(WindowStateFile, RoundTripsEveryFlag) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cfg/.window-state.json"));
    WindowStates states;
    WindowGeometry main;
    main.size = QSize(1500, 900);
    // A negative coordinate is a valid position and must survive the round trip.
    main.position = QPoint(40, -10);
    main.maximized = true;
    main.fullscreen = false;
    main.visible = true;
    main.decorated = false;
    states.insert(QStringLiteral("main"), main);
    WindowGeometry dashboard;
    dashboard.size = QSize(1600, 900);
    dashboard.visible = false;
    dashboard.fullscreen = true;
    states.insert(QStringLiteral("dashboard"), dashboard);

    ASSERT_TRUE(WindowStateFile::write(path, states));
    EXPECT_EQ(WindowStateFile::read(path), states);
    // No ".tmp" file may be left beside the real one after a successful write.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));
}

TEST(WindowStateFile, MissingOrCorruptFilesGiveNothing) {
    QTemporaryDir dir;
    EXPECT_TRUE(WindowStateFile::read(dir.filePath(QStringLiteral("absent.json"))).isEmpty());
    // Empty, truncated, a list, null, and an entry that is not an object: each gives an empty
    // result rather than an error.
    for (const char* text : {"", "{", "[1,2]", "null", "{\"main\": 5}"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(WindowStateFile::parse(QByteArray(text)).isEmpty());
    }
}

// A non-numeric x leaves main with no position, and a negative width drops dashboard's whole size
// even though its height is valid. Flags that are absent keep their defaults.
TEST(WindowStateFile, PartialEntriesKeepWhatTheyHave) {
    const WindowStates states = WindowStateFile::parse(
        R"({"main": {"width": 1400, "height": 850, "x": "left"},
            "dashboard": {"x": 10, "y": 20, "width": -5, "height": 300, "maximized": true}})");
    ASSERT_EQ(states.size(), 2);
    const WindowGeometry main = states.value(QStringLiteral("main"));
    EXPECT_EQ(main.size, QSize(1400, 850));
    EXPECT_FALSE(main.position);
    EXPECT_TRUE(main.decorated);
    EXPECT_TRUE(main.visible);
    const WindowGeometry dashboard = states.value(QStringLiteral("dashboard"));
    EXPECT_FALSE(dashboard.size);
    EXPECT_EQ(dashboard.position, QPoint(10, 20));
    EXPECT_TRUE(dashboard.maximized);
}

}  // namespace
