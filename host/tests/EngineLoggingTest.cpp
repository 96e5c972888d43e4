// The quiet log: which start-up notices it drops, and the user's own settings it keeps.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLoggingCategory>
#include <optional>

#include "QtPrinters.h"
#include "app/EngineSwitches.h"

using namespace quillory;

namespace {

// Whether a notice is dropped depends on both the category and the message. The same text under
// "qt.webenginecontext" is kept, and a null category is treated like "default". A known notice
// that appears after other text is kept, so containing the text is not enough to be dropped. An
// empty message is kept.
TEST(EngineLogging, DropsOnlyTheEngineStartupNotices) {
    struct Case {
        const char* category;
        const char* message;
        bool dropped;
    };
    const Case cases[] = {
        {"default", "Sandboxing disabled by user.", true},
        {"default",
         "QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor EGL are enabled",
         true},
        {nullptr, "No suitable graphics backend found", true},
        {"default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'",
         true},
        {"qt.webenginecontext", "Sandboxing disabled by user.", false},
        {"default", "could not open the shortcuts file", false},
        {"default", "The renderer stopped: No suitable graphics backend found", false},
        {"default", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(isEngineStartupNotice(c.category, QString::fromUtf8(c.message)), c.dropped);
    }
}

// Sets the variables for one case and puts back what was there.
class Environment {
  public:
    // For each variable, records whether it was set and its old bytes. nullopt means unset, which
    // is kept apart from set-to-empty. It then sets the new value, or unsets the variable when the
    // value is null.
    explicit Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name)
                                        ? std::optional<QByteArray>(qgetenv(name))
                                        : std::nullopt});
            if (value) {
                qputenv(name, value);
            } else {
                qunsetenv(name);
            }
        }
    }
    // Puts back each variable's earlier state, unsetting the ones that were unset before the
    // constructor ran.
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                qputenv(name, *value);
            } else {
                qunsetenv(name);
            }
        }
    }

  private:
    // Only the name pointers are kept, not copies, so the names must outlive this object; here
    // they are string literals.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

TEST(EngineLogging, QuietsTheEngineButKeepsTheUsersOwnSettings) {
    struct Case {
        const char* name;
        const char* verbose;
        const char* rules;
        const char* flags;
        const char* expectedRules;  // null: left unset
        const char* expectedFlags;
    };
    // Cases: by default, quiet rules and --log-level=3 are added. The user's flags are kept, with
    // the level appended after a space. A log level the user already gave is left alone. The
    // user's own rules replace the quiet rules. Verbose leaves the rules unset and the flags
    // untouched.
    const Case cases[] = {
        {"quiet by default", nullptr, nullptr, nullptr, "qt.webengine*=false;qt.qpa.gl=false",
         "--log-level=3"},
        {"the user's flags kept", nullptr, nullptr, "--disable-gpu",
         "qt.webengine*=false;qt.qpa.gl=false", "--disable-gpu --log-level=3"},
        {"the user's log level kept", nullptr, nullptr, "--log-level=0",
         "qt.webengine*=false;qt.qpa.gl=false", "--log-level=0"},
        {"the user's rules kept", nullptr, "qt.webenginecontext.info=true", nullptr,
         "qt.webenginecontext.info=true", "--log-level=3"},
        {"everything shown when verbose", "1", nullptr, "--disable-gpu", nullptr, "--disable-gpu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop, so each case starts from the outer environment and is restored at
        // the end of its iteration, before the next case runs.
        const Environment environment{{"QUILLORY_LOG_VERBOSE", c.verbose},
                                      {"QT_LOGGING_RULES", c.rules},
                                      {"QTWEBENGINE_CHROMIUM_FLAGS", c.flags}};
        configureLogging();
        // An unset variable reads as an empty string, so an expected flag string can be compared
        // either way.
        const auto value = [](const char* name) {
            return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QString();
        };
        if (c.expectedRules) {
            EXPECT_EQ(value("QT_LOGGING_RULES"), QString::fromUtf8(c.expectedRules));
        } else {
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_LOGGING_RULES"));
        }
        EXPECT_EQ(value("QTWEBENGINE_CHROMIUM_FLAGS"), QString::fromUtf8(c.expectedFlags));
    }
    // Resets the process-wide message handler and filter rules, which configureLogging may have
    // changed, so later tests in the same binary start from Qt's defaults.
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules(QString());
}

}  // namespace
