// The atlas and stage pages, the index's sidebar, the clinic and help.
#include "TestService.h"

namespace qc::test {
namespace {

class LibraryTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        start();
    }
};

TEST_F(LibraryTest, AtlasCountsEveryStage) {
    auto reply = get("/api/quillory");
    ASSERT_EQ(reply.status, 200);
    // The four stage counts add up to 6, the same total that the archive meta reports.
    EXPECT_EQ(reply.body["data"], nlohmann::json::parse(R"([
    {"stage": "Development", "count": 1}, {"stage": "Structure", "count": 2},
    {"stage": "Refining", "count": 1}, {"stage": "Polishing", "count": 2}])"));
}

TEST_F(LibraryTest, StagePage) {
    auto reply = get("/api/quillory/polishing");
    ASSERT_EQ(reply.status, 200);
    const auto& data = reply.body["data"];
    EXPECT_EQ(data["stageTechniquesTotal"], 2);
    EXPECT_EQ(data["techniques"].size(), 2u);
    // Tier totals list every tier, including empty ones, and All equals the stage's total of 2.
    EXPECT_EQ(
        data["tierTotals"],
        nlohmann::json::parse(R"({"All": 2, "Beginner": 0, "Intermediate": 1, "Advanced": 1})"));
    // Groups follow the families' fixed order, not the records' order.
    ASSERT_EQ(data["lensGroups"].size(), 2u);
    EXPECT_EQ(data["lensGroups"][0]["lensName"], "Structural Forces");
    EXPECT_EQ(data["lensGroups"][0]["color"], "#f97316");
    EXPECT_EQ(data["lensGroups"][0]["categories"][0]["name"], "Point of View Control");
    EXPECT_EQ(data["lensGroups"][1]["lensName"], "Language and Sound");
    // Stages are addressed by a lowercase slug. A word that names no stage gets 404.
    EXPECT_EQ(get("/api/quillory/drafting").status, 404);
}

TEST_F(LibraryTest, ArchiveMeta) {
    auto reply = get("/api/archive/meta");
    ASSERT_EQ(reply.status, 200);
    const auto& data = reply.body["data"];
    EXPECT_EQ(data["totalCount"], 6);
    EXPECT_EQ(data["psychCardCount"], 4);
    EXPECT_EQ(data["lensGroups"][0]["lensName"], "Structural Forces");
    // Category counts summed over all groups must equal the total of 6, so each technique is
    // counted in exactly one category.
    int categories = 0;
    for (const auto& g : data["lensGroups"]) {
        for (const auto& c : g["categories"]) {
            categories += c["count"].get<int>();
            EXPECT_TRUE(c["id"].is_number_integer());
        }
    }
    EXPECT_EQ(categories, 6);
    ASSERT_EQ(data["psychAreas"].size(), 4u);
    EXPECT_EQ(data["psychAreas"][0]["slug"], "surface");
    EXPECT_EQ(data["psychAreas"][0]["label"], "Surface");
    EXPECT_EQ(data["psychAreas"][0]["color"], "#0ea5e9");
    EXPECT_EQ(data["psychAreas"][0]["totalCount"], 2);
    EXPECT_EQ(data["psychAreas"][0]["lenses"][0],
              nlohmann::json::parse(R"({"lensName": "Power", "count": 1, "color": "#0284c7"})"));
    // An area with no cards is still listed, with a total of 0.
    EXPECT_EQ(data["psychAreas"][1]["totalCount"], 0);
}

TEST_F(LibraryTest, ClinicListAndPrescriptionByIdOrSlug) {
    auto list = get("/api/clinic");
    ASSERT_EQ(list.body["data"].size(), 2u);
    EXPECT_EQ(list.body["data"][0]["slug"], "sagging-middle");
    // techniqueCount matches the two techniques that the detail view returns below.
    EXPECT_EQ(list.body["data"][0]["techniqueCount"], 2);
    EXPECT_EQ(list.body["data"][0]["groupOrder"], 1);

    auto bySlug = get("/api/clinic/sagging-middle");
    auto byId = get("/api/clinic/1");
    ASSERT_EQ(bySlug.status, 200);
    // The numeric id and the slug must produce identical JSON replies.
    EXPECT_EQ(bySlug.body, byId.body);
    EXPECT_EQ(bySlug.body["data"]["problem"]["title"], "The Sagging Middle");
    ASSERT_EQ(bySlug.body["data"]["techniques"].size(), 2u);
    EXPECT_EQ(bySlug.body["data"]["techniques"][0]["id"], 2);  // prescription order kept
    EXPECT_EQ(bySlug.body["data"]["techniques"][1]["name"], "Ticking Clock");
    // An unused id and an unknown slug both get 404.
    EXPECT_EQ(get("/api/clinic/3").status, 404);
    EXPECT_EQ(get("/api/clinic/no-such-problem").status, 404);
}

TEST_F(LibraryTest, HelpSendsInlineArticlesOnly) {
    auto sections = get("/api/help");
    ASSERT_TRUE(sections.body.is_array());
    ASSERT_EQ(sections.body.size(), 2u);
    const auto& articles = sections.body[0]["articles"];
    EXPECT_EQ(articles[0]["html"], "<p>A board holds your scenes as stacks of cards.</p>");
    // Only some articles send their html inside the section list. This one has just a label and is
    // fetched on its own below.
    EXPECT_FALSE(articles[1].contains("html"));
    EXPECT_EQ(articles[1]["label"], "Saving your project");

    auto article = get("/api/help/saving");
    ASSERT_EQ(article.status, 200);
    EXPECT_EQ(article.body["html"],
              "<p>Press <kbd>Ctrl+S</kbd> to save the project to a file.</p>");
    // An unknown article slug gets 404.
    EXPECT_EQ(get("/api/help/missing").status, 404);
}

}  // namespace
}  // namespace qc::test
