// Character names by initial, theme and search.
#include "TestService.h"

namespace qc::test {
namespace {

class NamesTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        start();
    }

    // Collects each entry's name in reply order, so comparing the vectors also checks ordering.
    static std::vector<std::string> names(const Reply& reply) {
        std::vector<std::string> out;
        for (const auto& n : reply.body["names"]) out.push_back(n["name"]);
        return out;
    }
};

TEST_F(NamesTest, LetterCountsFoldAccents) {
    auto female = get("/api/names/letters?gender=female");
    ASSERT_EQ(female.status, 200);
    // There is one count per letter from A to Z, zeros included.
    EXPECT_EQ(female.body["counts"].size(), 26u);
    EXPECT_EQ(female.body["counts"]["E"], 2);  // Edith and Élodie
    EXPECT_EQ(female.body["counts"]["Z"], 0);
    EXPECT_EQ(get("/api/names/letters?gender=male").body["counts"]["E"], 2);
    // Without a gender both lists are counted: two female plus two male E names give 4.
    EXPECT_EQ(get("/api/names/letters").body["counts"]["E"], 4);
}

TEST_F(NamesTest, NamesByLetter) {
    // A lowercase letter is accepted and gives the same result as an uppercase one.
    auto reply = get("/api/names/az?gender=female&letter=e");
    EXPECT_EQ(names(reply), (std::vector<std::string>{"Edith", "Élodie"}));
    // Unknown meanings come back as null rather than empty text.
    EXPECT_TRUE(reply.body["names"][1]["meaning"].is_null());
    EXPECT_EQ(reply.body["names"][1]["origin"], "French");
    EXPECT_EQ(names(get("/api/names/az?gender=male&letter=E")),
              (std::vector<std::string>{"Edmund", "Erik"}));
}

TEST_F(NamesTest, ThemesWithCountsAndMembers) {
    auto themes = get("/api/names/themes?gender=female");
    ASSERT_EQ(themes.body["themes"].size(), 2u);
    EXPECT_EQ(themes.body["themes"][0]["slug"], "victorian-female");
    EXPECT_EQ(themes.body["themes"][0]["displayName"], "Victorian");
    // The theme's count is its number of names.
    EXPECT_EQ(themes.body["themes"][0]["count"], 4);
    EXPECT_EQ(get("/api/names/themes?gender=male").body["themes"].size(), 1u);

    EXPECT_EQ(names(get("/api/names/theme/nature-female")),
              (std::vector<std::string>{"Hazel", "Ivy"}));
    // An unknown theme slug gets 404.
    EXPECT_EQ(get("/api/names/theme/no-such-theme").status, 404);
}

TEST_F(NamesTest, SearchRanksPrefixMatchesFirst) {
    // Search ignores case. Andrew, which starts with "an", ranks before Mandla, which only
    // contains it.
    EXPECT_EQ(names(get("/api/names/search?q=AN&gender=male")),
              (std::vector<std::string>{"Andrew", "Mandla"}));
    EXPECT_EQ(names(get("/api/names/search?q=ed")), (std::vector<std::string>{"Edith", "Edmund"}));
    // A query that decodes to a single space matches nothing.
    EXPECT_TRUE(get("/api/names/search?q=%20&gender=female").body["names"].empty());
    // %25 decodes to a lone percent sign, which matches no name rather than acting as a wildcard.
    EXPECT_TRUE(get("/api/names/search?q=%25&gender=female").body["names"].empty());
}

}  // namespace
}  // namespace qc::test
