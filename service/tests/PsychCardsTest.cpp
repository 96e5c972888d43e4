// Psych cards: by id, by Sea area, by the planner's ids, and the index search.
#include "TestService.h"

namespace qc::test {
namespace {

class PsychCardsTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        start();
    }
};

TEST_F(PsychCardsTest, NumberNamesACardAndAnythingElseAnArea) {
    // A numeric path segment is read as a card id.
    auto card = get("/api/psych-cards/2");
    ASSERT_EQ(card.status, 200);
    EXPECT_EQ(card.body["data"]["title"], "Clinging");
    // An unknown number gets 404 and is not tried as an area.
    EXPECT_EQ(get("/api/psych-cards/99").status, 404);

    // A non-numeric segment is read as an area slug.
    auto area = get("/api/psych-cards/surface");
    ASSERT_EQ(area.status, 200);
    const auto& data = area.body["data"];
    ASSERT_EQ(data["cards"].size(), 2u);
    EXPECT_EQ(data["levelTotals"]["Anchor"], 1);
    EXPECT_EQ(data["levelTotals"]["Terminal"], 1);
    // Every level appears in levelTotals, empty levels included.
    EXPECT_EQ(data["levelTotals"]["Counterweight"], 0);
    ASSERT_EQ(data["lensGroups"].size(), 2u);
    EXPECT_EQ(data["lensGroups"][0]["lensName"], "Power");
    EXPECT_EQ(data["lensGroups"][0]["levels"]["Anchor"], 1);
    EXPECT_EQ(get("/api/psych-cards/abyss").body["data"]["cards"][0]["id"], 4);
    // A slug that is no area gets 404.
    EXPECT_EQ(get("/api/psych-cards/sky").status, 404);
}

TEST_F(PsychCardsTest, ByIdsAcceptsRecordAndBoardIds) {
    // The planner keeps psych card p on a board as -(p + 100000).
    auto reply = post("/api/psych-cards/by-ids", {{"ids", {3, -100001, 77, 3}}});
    ASSERT_EQ(reply.status, 200);
    std::vector<int> ids;
    for (const auto& c : reply.body["data"]) ids.push_back(c["id"]);
    EXPECT_EQ(ids, (std::vector<int>{3, 1}));
}

TEST_F(PsychCardsTest, SearchFiltersAndPages) {
    struct Case {
        std::string query;
        std::vector<int> expected;
        int total;
    };
    // level=All behaves like no level filter, and search ignores case. With limit=3 and page=2,
    // pages count from 1, so the first three cards are skipped and only card 4 is left. The total
    // still counts all 4 matches.
    const Case cases[] = {
        {"", {1, 2, 3, 4}, 4},          {"area=surface", {1, 2}, 2},
        {"lens=Trauma", {3}, 1},        {"area=surface&level=Terminal", {2}, 1},
        {"level=All", {1, 2, 3, 4}, 4}, {"search=CLING", {2}, 1},
        {"search=wound", {3}, 1},       {"limit=3&page=2", {4}, 4},
    };
    for (const auto& c : cases) {
        auto reply = get("/api/psych-cards/search?" + c.query);
        ASSERT_EQ(reply.status, 200) << c.query;
        std::vector<int> ids;
        for (const auto& r : reply.body["data"]) ids.push_back(r["id"]);
        EXPECT_EQ(ids, c.expected) << c.query;
        EXPECT_EQ(reply.body["meta"]["total"], c.total) << c.query;
    }
}

}  // namespace
}  // namespace qc::test
