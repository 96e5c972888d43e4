// The command line, file URLs for files to open, and the scripts that raise page events.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "QtPrinters.h"
#include "app/DeepLinks.h"
#include "app/EngineSwitches.h"
#include "app/StartupOptions.h"
#include "commands/Opener.h"
#include "shell/HostWindow.h"

using namespace quillory;

namespace {

// The program name is skipped. The settings flag and its separate value, and the value-less
// "--no-sandbox", never count as files. After "--" every argument is a file, even one that starts
// with dashes.
TEST(StartupOptions, SeparatesFilesFromSettings) {
    const auto options =
        StartupOptions::parse({"quillory", "--dialog-script=/tmp/d.json", "a.qlry", "--content-url",
                               "http://h:1", "--no-sandbox", "--", "--odd-name.qlry"});
    EXPECT_EQ(options.files, (QStringList{"a.qlry", "--odd-name.qlry"}));
    EXPECT_EQ(options.dialogScript, QStringLiteral("/tmp/d.json"));
    EXPECT_EQ(options.contentUrl, QStringLiteral("http://h:1"));
}

// A relative path is resolved against the given directory, a space is percent-encoded, and a file
// URL passes through unchanged. The https entry is dropped, so four inputs give three URLs.
TEST(DeepLinks, TurnsPathsIntoFileUrls) {
    const QStringList urls = DeepLinks::toFileUrls(
        {"story.qlry", "/abs/My Story.qlry", "file:///x/y.qlry", "https://evil.example/"},
        QStringLiteral("/home/w"));
    EXPECT_EQ(urls, (QStringList{"file:///home/w/story.qlry", "file:///abs/My%20Story.qlry",
                                 "file:///x/y.qlry"}));
    // localPath undoes the encoding; a URL that is not a file URL gives an empty string.
    EXPECT_EQ(DeepLinks::localPath(urls[1]), QStringLiteral("/abs/My Story.qlry"));
    EXPECT_EQ(DeepLinks::localPath(QStringLiteral("https://a/b")), QString());
}

// Without a detail the event gets no second argument; a detail goes in JSON-encoded.
TEST(EventScript, EncodesNamesAndDetailsSafely) {
    EXPECT_EQ(HostWindow::eventScript(QStringLiteral("host-file-save"), std::nullopt),
              QStringLiteral("window.dispatchEvent(new CustomEvent(\"host-file-save\"))"));
    EXPECT_EQ(
        HostWindow::eventScript(QStringLiteral("host-navigate"), QJsonValue("/planner")),
        QStringLiteral(
            "window.dispatchEvent(new CustomEvent(\"host-navigate\",{detail:\"/planner\"}))"));
    // The detail tries to close the string literal and add a call; the expected text shows its
    // quote escaped, so it stays inside the string.
    const QString hostile =
        HostWindow::eventScript(QStringLiteral("x"), QJsonValue("\"));alert(1);//\u2028"));
    EXPECT_TRUE(hostile.contains(QStringLiteral("\\\"));alert(1);//")));
    // The launch URL is quoted the same way, with embedded quotes escaped.
    EXPECT_EQ(HostWindow::launchUrlScript(QStringLiteral("file:///a/\"x\".qlry")),
              QStringLiteral("window.__QUILLORY_LAUNCH_URL__ = \"file:///a/\\\"x\\\".qlry\";"));
}

// As these assertions read, false means the link was passed to the opener program (here "true")
// and true means it was not: only web and mail links go through. "-n" checks that an argument
// shaped like an option is refused, and a missing opener program makes openFile report true.
TEST(Opener, OpensOnlyWebAndMailLinks) {
    const Opener opener(QStringLiteral("true"));
    EXPECT_FALSE(opener.openUrl(QStringLiteral("https://quillory.app/download")));
    EXPECT_FALSE(opener.openUrl(QStringLiteral("mailto:help@quillory.app")));
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-n", "app://quillory/"}) {
        SCOPED_TRACE(url);
        EXPECT_TRUE(opener.openUrl(QString::fromUtf8(url)));
    }
    EXPECT_TRUE(Opener(QStringLiteral("/nonexistent/opener")).openFile(QStringLiteral("/tmp")));
}

// The engine switches live in the environment, read by Qt and Chromium as they start.
class EngineSwitches : public ::testing::Test {
  protected:
    // Every variable the switches read or write; each test starts with all of them unset.
    static constexpr const char* kNames[] = {"QUILLORY_RENDERING", "QT_QUICK_BACKEND",
                                             "QT_XCB_GL_INTEGRATION", "QTWEBENGINE_CHROMIUM_FLAGS",
                                             "QTWEBENGINE_DISABLE_SANDBOX"};
    // Each variable's prior value is saved, then unset, so earlier state cannot decide a result.
    void SetUp() override {
        for (const char* name : kNames) {
            saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                             : std::nullopt);
            qunsetenv(name);
        }
    }
    // Restores each variable to exactly its saved state, so later tests in the process see the
    // environment as before.
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                qputenv(kNames[i], *saved_[i]);
            else
                qunsetenv(kNames[i]);
        }
    }

  private:
    // Parallel to kNames; nullopt records a variable that was unset, which is different from one
    // set to an empty value.
    std::vector<std::optional<QByteArray>> saved_;
};

// Software mode sets both Qt variables and appends "--disable-gpu" after any flags already there,
// separated by a space.
TEST_F(EngineSwitches, SoftwareTurnsOffEveryOpenGLPath) {
    qputenv("QUILLORY_RENDERING", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--lang=en");
    configureRendering();
    EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), QByteArray("software"));
    EXPECT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("none"));
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray("--lang=en --disable-gpu"));
    configureRendering();  // a second call adds nothing
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray("--lang=en --disable-gpu"));
}

// A value the user already set is left as is, and "gpu" mode sets none of the rendering variables.
TEST_F(EngineSwitches, KeepsWhatTheUserChose) {
    qputenv("QUILLORY_RENDERING", "software");
    qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
    configureRendering();
    EXPECT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("xcb_egl"));

    const char* const rendering[] = {"QT_QUICK_BACKEND", "QT_XCB_GL_INTEGRATION",
                                     "QTWEBENGINE_CHROMIUM_FLAGS"};
    // Cleared so the "gpu" check starts from nothing left by the first half.
    for (const char* name : rendering) qunsetenv(name);
    qputenv("QUILLORY_RENDERING", "gpu");
    configureRendering();
    for (const char* name : rendering) EXPECT_FALSE(qEnvironmentVariableIsSet(name)) << name;
}

// The cases show "--no-zygote" added exactly when the sandbox ends up disabled ("1"): root forces
// it, and a value the user set, "0" or "1", is kept even under root.
TEST_F(EngineSwitches, ZygotesGoOnlyWithTheSandbox) {
    struct Case {
        bool root;
        const char* disabledByUser;  // QTWEBENGINE_DISABLE_SANDBOX as set before start-up
        const char* sandboxSwitch;   // as the engine then reads it
        bool zygotes;
    };
    for (const Case& c : {Case{false, nullptr, nullptr, true}, Case{true, nullptr, "1", false},
                          Case{true, "0", "0", true}, Case{false, "1", "1", false}}) {
        SCOPED_TRACE(testing::Message() << "root " << c.root << ", set "
                                        << (c.disabledByUser ? c.disabledByUser : "-"));
        // Cleared each round so a "--no-zygote" from an earlier case cannot carry over.
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (c.disabledByUser) {
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", c.disabledByUser);
        } else {
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        }
        configureSandbox(c.root);
        // Checked apart from the value because qgetenv returns empty both for an unset variable
        // and for one set to an empty value.
        EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
                  c.sandboxSwitch != nullptr);
        EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"),
                  QByteArray(c.sandboxSwitch ? c.sandboxSwitch : ""));
        EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-zygote"), !c.zygotes);
    }
}

}  // namespace
