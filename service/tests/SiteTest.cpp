// The announced version and page-visit reports.
#include <sqlite3.h>

#include "TestService.h"

namespace qc::test {
namespace {

// Adds no setup of its own, so each test can change settings before calling start().
class SiteTest : public TestService {};

TEST_F(SiteTest, VersionAnswersTheConfiguredRelease) {
    // Set before start(), so the version endpoint reports these values instead of the defaults.
    settings.announceVersion = "1.6.0";
    settings.downloadUrl = "https://downloads.example/quillory-1.6.0";
    start();
    auto reply = get("/api/version");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body["version"], "1.6.0");
    EXPECT_EQ(reply.body["downloadUrl"], "https://downloads.example/quillory-1.6.0");
}

TEST_F(SiteTest, VisitsAreStored) {
    start();
    EXPECT_EQ(post("/api/track-visit", {{"page", "/quillory/structure"}}).status, 200);
    EXPECT_EQ(post("/api/track-visit", {{"page", "/names"}}).status, 200);
    // Opens the service's database directly to see what was stored. ORDER BY id returns the rows
    // in insertion order, so the pages must come back in the order they were posted.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(settings.db.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT page FROM visits ORDER BY id", -1, &stmt, nullptr);
    std::vector<std::string> pages;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        pages.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(pages, (std::vector<std::string>{"/quillory/structure", "/names"}));
}

}  // namespace
}  // namespace qc::test
