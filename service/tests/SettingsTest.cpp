// Settings from flags and the environment.
#include <gtest/gtest.h>

#include "app/Settings.h"

namespace qc::test {
namespace {

using app::Settings;

// The --port flag wins over the port variable in the environment. Host and announced version come
// from the environment because no flag sets them. Both the "--flag value" and "--flag=value" forms
// are accepted, and --origins splits on commas with the spaces trimmed.
TEST(SettingsTest, FlagsOverrideTheEnvironment) {
    auto s = Settings::parse({"--port", "0", "--origins=app://quillory, http://localhost:5173"},
                             {{"QUILLORY_CONTENT_PORT", "9000"},
                              {"QUILLORY_CONTENT_HOST", "0.0.0.0"},
                              {"QUILLORY_CONTENT_ANNOUNCE_VERSION", "2.0.0"}});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->port, 0);
    EXPECT_EQ(s->host, "0.0.0.0");
    EXPECT_EQ(s->announceVersion, "2.0.0");
    EXPECT_EQ(s->origins, (std::vector<std::string>{"app://quillory", "http://localhost:5173"}));
}

TEST(SettingsTest, DefaultsAndHelp) {
    auto s = Settings::parse({}, {});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, "127.0.0.1");
    EXPECT_EQ(s->port, 8787);
    EXPECT_EQ(s->origins, (std::vector<std::string>{"app://quillory"}));
    EXPECT_EQ(s->announceVersion, "1.5.19");
    // Empty: the mailed links name the service's own address, known once it is listening.
    EXPECT_TRUE(s->mailLinkBase.empty());
    // --help makes parse return an empty result rather than throw. The usage text lists the
    // environment variables.
    EXPECT_FALSE(Settings::parse({"--help"}, {}));
    EXPECT_NE(Settings::usage().find("QUILLORY_CONTENT_MAIL_LINK_BASE"), std::string::npos);
}

// The proxy list is split and trimmed like origins. The defaults are no trusted proxies, 90 days
// of visit retention and at least one I/O thread.
TEST(SettingsTest, ServingLimitsAndProxies) {
    auto s = Settings::parse({"--trusted-proxies", "10.0.0.2, ::1", "--max-connections", "300"},
                             {{"QUILLORY_CONTENT_VISIT_RETENTION_DAYS", "30"}});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->trustedProxies, (std::vector<std::string>{"10.0.0.2", "::1"}));
    EXPECT_EQ(s->maxConnections, 300);
    EXPECT_EQ(s->visitRetentionDays, 30);
    auto defaults = Settings::parse({}, {});
    EXPECT_TRUE(defaults->trustedProxies.empty());
    EXPECT_EQ(defaults->visitRetentionDays, 90);
    EXPECT_GE(defaults->ioThreads, 1);
}

// Every entry must throw std::invalid_argument: a port out of range or with trailing characters, a
// wildcard origin, an origin list of blanks, a flag with no value, an unknown flag, zero
// connections, negative days and a non-numeric thread count. args[0] names the case in the failure
// output.
TEST(SettingsTest, RefusesBadValues) {
    const std::vector<std::vector<std::string>> bad = {{"--port", "70000"},
                                                       {"--port", "80x"},
                                                       {"--origins", "*"},
                                                       {"--origins", " , "},
                                                       {"--db"},
                                                       {"--colour", "blue"},
                                                       {"--max-connections", "0"},
                                                       {"--visit-retention-days", "-1"},
                                                       {"--io-threads", "x"}};
    for (const auto& args : bad) {
        EXPECT_THROW(Settings::parse(args, {}), std::invalid_argument) << args[0];
    }
}

}  // namespace
}  // namespace qc::test
