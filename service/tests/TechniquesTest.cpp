// Technique records: single, batch, filtered and paged lists, the id list and the graph.
#include <fstream>

#include "TestService.h"

namespace qc::test {
namespace {

// Every test runs against the six-technique fixture seed, with the service started in SetUp.
class TechniquesTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        start();
    }

    // Keeps the reply's order, so each comparison checks ordering as well as membership.
    std::vector<int> ids(const Reply& reply) {
        std::vector<int> out;
        for (const auto& r : reply.body["data"]) out.push_back(r["id"]);
        return out;
    }
};

// The served record must equal the first stored record exactly, including the names of its related
// techniques.
TEST_F(TechniquesTest, OneRecordIsServedAsStored) {
    std::ifstream in(fixtureSeed() / "techniques" / "a-reader.json");
    auto seed = nlohmann::json::parse(in);
    auto reply = get("/api/techniques/1");
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body["data"], seed[0]);
    EXPECT_EQ(reply.body["data"]["relatedTechniques"][0]["name"], "Escalating Stakes");
}

TEST_F(TechniquesTest, BatchKeepsRequestOrderAndSkipsUnknownIds) {
    // "%20" decodes to a space, so " 2" must be trimmed. The unknown 999 is skipped, and the
    // second 6 is dropped while the first position is kept. An empty id list gives an empty data
    // array.
    auto reply = get("/api/techniques/batch?ids=6,%202,999,6,1");
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(ids(reply), (std::vector<int>{6, 2, 1}));
    EXPECT_TRUE(get("/api/techniques/batch?ids=").body["data"].empty());
}

TEST_F(TechniquesTest, ListPagesWithTotal) {
    // Six records with a limit of 4 give ceil(6 / 4) = 2 pages. A trailing slash is accepted, a
    // page past the end is empty, and the limit defaults to 20.
    auto first = get("/api/techniques?page=1&limit=4");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(ids(first), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(first.body["meta"]["total"], 6);
    EXPECT_EQ(first.body["meta"]["totalPages"], 2);
    auto second = get("/api/techniques/?page=2&limit=4");
    EXPECT_EQ(ids(second), (std::vector<int>{5, 6}));
    EXPECT_EQ(second.body["meta"]["total"], 6);
    EXPECT_TRUE(get("/api/techniques?page=3&limit=4").body["data"].empty());
    EXPECT_EQ(get("/api/techniques").body["meta"]["limit"], 20);
}

TEST_F(TechniquesTest, FiltersOfTheIndex) {
    auto meta = get("/api/archive/meta");
    // The category id is looked up from the archive meta rather than fixed in the test. The assert
    // stops the test if that name is missing.
    int tensionId = 0;
    for (const auto& group : meta.body["data"]["lensGroups"]) {
        for (const auto& c : group["categories"]) {
            if (c["name"] == "Tension and Suspense") tensionId = c["id"];
        }
    }
    ASSERT_NE(tensionId, 0);
    struct Case {
        std::string query;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"categoryId=" + std::to_string(tensionId), {1}},
        {"minSuspense=4", {1, 2, 3}},
        {"minSuspense=4&minEmpathy=4", {3}},
        {"minLogic=0", {1, 2, 3, 4, 5, 6}},
        {"pacingDelta=Acceleration", {1, 2}},
        {"cognitiveLoad=Low", {5, 6}},
        {"cognitiveLoad=High&pacingDelta=Deceleration", {4}},
        {"storyStage=Polishing", {4, 5}},
        {"difficultyTier=Beginner", {1, 6}},
        {"lensName=Reader%20Experience", {1, 2, 3}},
        // Search ignores case, reaches sub-categories, and ranks name matches first.
        {"search=RHYTHM", {5}},
        {"search=%20stakes%20", {2, 1}},
        {"search=irony", {3}},
        {"search=50%25", {3}},
        {"search=_", {}},
        {"search=stakes&minSuspense=5", {1}},
    };
    for (const auto& c : cases) {
        auto reply = get("/api/techniques?" + c.query);
        ASSERT_EQ(reply.status, 200) << c.query;
        EXPECT_EQ(ids(reply), c.expected) << c.query;
        // The total counts only the filtered records, not the whole catalogue.
        EXPECT_EQ(reply.body["meta"]["total"], c.expected.size()) << c.query;
    }
}

TEST_F(TechniquesTest, IdListForDiscover) {
    auto reply = get("/api/techniques/ids");
    ASSERT_EQ(reply.body["techniques"].size(), 6u);
    // Entries carry only id and storyStage. The sixth entry is id 6.
    EXPECT_EQ(reply.body["techniques"][5],
              (nlohmann::json{{"id", 6}, {"storyStage", "Development"}}));
}

// Each undirected link appears once, whichever record listed it. The val field grows with the
// node's connections: node 1, linked to 2 and 3, has 2, while node 4 (one link) and unlinked node
// 5 both have 1.
TEST_F(TechniquesTest, GraphLinksOnceAndWeighsByConnections) {
    auto reply = get("/api/techniques/graph");
    ASSERT_EQ(reply.status, 200);
    std::set<std::pair<int, int>> links;
    for (const auto& l : reply.body["links"]) {
        int a = l["source"], b = l["target"];
        EXPECT_TRUE(links.insert({std::min(a, b), std::max(a, b)}).second)
            << "duplicate " << a << "-" << b;
    }
    EXPECT_EQ(links, (std::set<std::pair<int, int>>{{1, 2}, {1, 3}, {3, 4}, {2, 6}}));
    std::map<int, nlohmann::json> nodes;
    for (const auto& n : reply.body["nodes"]) nodes[n["id"]] = n;
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes[1]["val"], 2);
    EXPECT_EQ(nodes[4]["val"], 1);
    EXPECT_EQ(nodes[5]["val"], 1);                // unlinked, still drawn
    EXPECT_EQ(nodes[1]["lensColor"], "#2563eb");  // from its category's family
    EXPECT_EQ(nodes[6]["lensColor"], "#be185d");  // the record's own override
    // The technique number is "QT-" followed by the id zero-padded to three digits: 3 gives
    // "QT-003".
    EXPECT_EQ(nodes[3]["techniqueNumber"], "QT-003");
    EXPECT_EQ(nodes[3]["storyStage"], "Refining");
}

}  // namespace
}  // namespace qc::test
