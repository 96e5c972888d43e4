// The catalogue the service ships: complete ids, the planner's starter packs, the lens
// vocabulary, consistent links, and the service answering from it.
#include <cctype>
#include <fstream>
#include <map>
#include <set>

#include "TestService.h"

namespace qc::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Unlike the fixture tests, these tests read the seed directory that is built into the test
// binary.
const fs::path kSeed = QUILLORY_DEFAULT_SEED_DIR;

json readJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// Files are sorted by path because directory_iterator order is unspecified. This keeps record
// order, and so the pair order in the checks below, the same on every run.
json techniques() {
    json all = json::array();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kSeed / "techniques"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        for (auto& record : readJson(file)) all.push_back(record);
    }
    return all;
}

// The lens families and their categories, as the library colours and filters them.
const std::map<std::string, std::vector<std::string>> kFamilies = {
    {"Structural Forces",
     {"Plot Mechanics", "Revelation and Logic", "Time Manipulation", "Narrative Framing",
      "Theme Integration", "Symbolic Logic and Meaning", "Narrative Authority",
      "Point of View Control", "Narrative Energy"}},
    {"Language and Sound",
     {"Story Rhythm", "Pattern and Echo", "Metaphor Craft", "Dialogue Craft", "Prose and Language",
      "Voice and Style", "Humour Techniques"}},
    {"Atmosphere and Mood",
     {"Worldbuilding Delivery", "Symbolism", "Motif Craft", "Tone and Mood", "Atmosphere",
      "Sensory Immersion"}},
    {"Scene Function",
     {"Scene Construction", "Scene Transitions", "Scene Energy", "Conflict Systems"}},
    {"Reader Experience",
     {"Stakes Design", "Mystery and Obfuscation", "Dramatic Irony and Knowledge",
      "Tension and Suspense", "Pacing Control", "Foreshadowing and Revelation",
      "Reader Psychology / Perception", "Irony", "Information Management"}},
    {"Character Mind and Body", {"Character Formation", "Character Psychology"}},
    {"Emotional Architecture",
     {"Relationship Dynamics", "Power Dynamics", "Intimacy Mechanics", "Emotional Flow Design",
      "Emotional Beats", "Interaction Dynamics"}},
    {"Narrative Architecture", {"Prose & Texture", "Psychological / Internal", "Thematic Engine"}},
};

// The technique ids of the planner's six starter packs.
const std::vector<int> kStarterPackIds = {
    1,   2,   6,   7,   17,  21,  23,  88,  156, 180, 183, 194, 198, 208, 283, 337, 355, 365,
    366, 368, 372, 373, 375, 377, 510, 363, 364, 367, 370, 374, 376, 378, 379, 380, 381, 382,
    176, 177, 185, 191, 4,   22,  170, 174, 175, 181, 186, 189, 195, 259, 436, 9,   16,  38,
    261, 265, 268, 290, 294, 297, 298, 315, 317, 150, 152, 153, 154, 158, 162, 163, 164, 213,
    215, 217, 218, 8,   12,  182, 192, 193, 196, 199, 203, 212, 319, 328};

// The runs of three consecutive words of a text, lower-cased, punctuation dropped.
std::set<std::string> wordTriples(const std::string& text) {
    // Starts with one empty word. Letters, digits and any byte of 0x80 or above (the parts of
    // UTF-8 characters, so accented letters stay inside a word) extend the current word. Any other
    // byte ends a non-empty word, so runs of punctuation never produce empty words.
    std::vector<std::string> words(1);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c >= 0x80) {
            words.back() += static_cast<char>(std::tolower(c));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    // For example, "The reader, the REader!" gives the words the, reader, the, reader, and so the
    // triples "the reader the" and "reader the reader". A text of fewer than three words gives
    // none.
    if (words.back().empty()) words.pop_back();
    std::set<std::string> triples;
    for (std::size_t i = 0; i + 2 < words.size(); ++i)
        triples.insert(words[i] + ' ' + words[i + 1] + ' ' + words[i + 2]);
    return triples;
}

// Jaccard similarity of two texts' word triples: 0 for texts that share no phrasing, 1 for the
// same words in the same order.
double phrasingOverlap(const std::set<std::string>& a, const std::set<std::string>& b) {
    // Shared triples are counted from a's side, and either is the size of the union. For example,
    // 4 and 6 triples with 2 shared give 2 / 8 = 0.25, which is below kNearCopy. Two texts with no
    // triples at all score 1.0.
    std::size_t shared = 0;
    for (const auto& triple : a) shared += b.count(triple);
    const std::size_t either = a.size() + b.size() - shared;
    return either == 0 ? 1.0 : static_cast<double>(shared) / static_cast<double>(either);
}

// Two definitions written separately, even of neighbouring techniques, share a few stock
// phrases ("the reader is", "rather than a"): across the shipped catalogue no pair shares more
// than about 5 % of its word triples. A definition copied and lightly reworded (its name
// swapped, a clause added, a few words changed) still shares well over half. The line sits
// between the two, far enough from honest neighbours that new writing does not trip it.
constexpr double kNearCopy = 0.3;

// Calibrates kNearCopy. Identical text scores exactly 1.0, a lightly edited copy must exceed the
// line, and a fresh rewrite and a neighbouring card must stay at or below it.
TEST(ShippedSeed, PhrasingOverlapTellsACopyFromARewrite) {
    const std::string original =
        "The Ticking Clock attaches a visible, non-negotiable deadline to the protagonist's goal, "
        "turning time into an antagonist. Stated early and checked repeatedly, the shrinking "
        "interval compresses choices, forbids rest and justifies shorter scenes as the end "
        "approaches.";
    struct Case {
        const char* other;
        bool nearCopy;
    };
    const Case cases[] = {
        // Renamed, two words changed and a clause appended: the same card.
        {"The Countdown attaches a visible, non-negotiable deadline to the hero's goal, turning "
         "time into an enemy. Stated early and checked repeatedly, the shrinking interval "
         "compresses choices, forbids rest and justifies shorter scenes as the end approaches, "
         "so the reader counts with the characters.",
         true},
        // The same idea written afresh: a different card or a fair rewrite.
        {"A deadline the reader can see makes every scene a race: name the hour when all is "
         "lost, remind the reader of it at each setback, and let the remaining time shrink "
         "faster than the heroes can act.",
         false},
        // A neighbouring technique.
        {"Closing Distance measures danger in space instead of time: footsteps on the stairs, a "
         "car three junctions away, a predator crossing a field.",
         false},
    };
    const auto base = wordTriples(original);
    EXPECT_DOUBLE_EQ(phrasingOverlap(base, wordTriples(original)), 1.0);
    for (const auto& c : cases) {
        EXPECT_EQ(phrasingOverlap(base, wordTriples(c.other)) > kNearCopy, c.nearCopy) << c.other;
    }
}

// Compares every pair of definitions once (i < j), which is about 252,000 pairs for 711
// techniques. It also counts each technique's links from both ends, so a technique that lists
// nothing but is listed by another still passes.
TEST(ShippedSeed, TechniquesAreDistinctAndLinkedIntoTheGraph) {
    const json all = techniques();
    std::vector<std::pair<int, std::set<std::string>>> phrasing;
    std::map<int, int> links;
    for (const json& t : all) {
        phrasing.emplace_back(t.at("id").get<int>(), wordTriples(t.at("definition")));
        // Adding 0 creates the entry, so a technique with no links either way shows up with count
        // 0 instead of being missing from the map.
        links[t.at("id").get<int>()] += 0;
        for (const json& related : t.at("relatedTechniques")) {
            ++links[t.at("id").get<int>()];
            ++links[related.at("id").get<int>()];
        }
    }
    for (std::size_t i = 0; i < phrasing.size(); ++i) {
        for (std::size_t j = i + 1; j < phrasing.size(); ++j) {
            const double overlap = phrasingOverlap(phrasing[i].second, phrasing[j].second);
            EXPECT_LE(overlap, kNearCopy)
                << "techniques " << phrasing[i].first << " and " << phrasing[j].first
                << " have near-identical definitions";
        }
    }
    for (const auto& [id, count] : links) {
        EXPECT_GT(count, 0) << "technique " << id << " has no related technique and none lists it";
    }
}

// A constellation is a connected group of cards the writer explores hop by hop. When one link
// is all that holds two or more cards to the rest of their group, it is usually accidental: the
// small group belongs in a constellation of its own or needs a second real relation.
TEST(ShippedSeed, NoGroupOfCardsHangsByASingleLink) {
    // Builds an undirected adjacency from both listing directions. The bare neighbours[id] gives
    // an unlinked card an empty set, so neighbours.at() in reach never throws.
    std::map<int, std::set<int>> neighbours;
    for (const json& t : techniques()) {
        const int id = t.at("id");
        neighbours[id];
        for (const json& related : t.at("relatedTechniques")) {
            neighbours[id].insert(related.at("id").get<int>());
            neighbours[related.at("id").get<int>()].insert(id);
        }
    }
    // The cards reachable from `from` without crossing its link to `cut`.
    const auto reach = [&](int from, int cut) {
        std::set<int> seen{from};
        std::vector<int> stack{from};
        while (!stack.empty()) {
            const int node = stack.back();
            stack.pop_back();
            for (int next : neighbours.at(node)) {
                if (node == from && next == cut) continue;
                if (seen.insert(next).second) stack.push_back(next);
            }
        }
        return seen;
    };
    // Visits each undirected edge once. If b is reachable without the a–b edge, that edge lies on
    // a cycle. Otherwise it is the only link between two sides, and the smaller side may hold just
    // one card. For example, in 1–2–3–4 with 3 and 4 linked to nothing else, the edge 2–3 cuts off
    // {3, 4} and fails, while 3–4 cuts off {4} and passes.
    for (const auto& [a, around] : neighbours) {
        for (int b : around) {
            if (b < a) continue;
            const auto side = reach(a, b);
            if (side.count(b) != 0) continue;
            const std::size_t smaller = std::min(side.size(), reach(b, a).size());
            EXPECT_LT(smaller, 2u) << "the link " << a << "–" << b << " alone holds " << smaller
                                   << " cards to their constellation";
        }
    }
}

TEST(ShippedSeed, TechniquesAreCompleteAndUseTheLensVocabulary) {
    const json all = techniques();
    // The home page promises the writer this many.
    ASSERT_EQ(all.size(), 711u);
    std::set<int> ids;
    std::set<std::string> definitions, categories, families;
    std::map<std::string, std::string> familyOf;
    for (const auto& [family, list] : kFamilies) {
        for (const auto& category : list) familyOf[category] = family;
    }
    // Exact duplicate definitions are caught here, apart from the near-copy measure.
    for (const json& t : all) {
        const int id = t.at("id");
        EXPECT_TRUE(ids.insert(id).second) << "repeated id " << id;
        EXPECT_TRUE(definitions.insert(t.at("definition").get<std::string>()).second)
            << "technique " << id << " repeats another's definition";
        const std::string category = t.at("categoryName");
        // An assert rather than an expect, so an unknown category stops the test before
        // familyOf[category] could insert an empty family.
        ASSERT_TRUE(familyOf.count(category))
            << "technique " << id << ": unknown category " << category;
        EXPECT_EQ(t.at("lensName"), familyOf[category]) << "technique " << id;
        categories.insert(category);
        families.insert(t.at("lensName").get<std::string>());
        for (const json& related : t.at("relatedTechniques")) {
            EXPECT_NE(related.at("id").get<int>(), id);
        }
    }
    // With the ids unique, a smallest of 1 and a largest equal to the count mean the ids are
    // exactly 1 to N. For example, {1, 2, 4} has a largest of 4 but a size of 3.
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size())) << "ids 1…N have a gap";
    // Every category seen is a key of familyOf (checked above), so equal sizes mean every listed
    // category is used.
    EXPECT_EQ(categories.size(), familyOf.size()) << "every category has techniques";
    EXPECT_EQ(families.size(), kFamilies.size());
    // Each starter-pack id must exist in the shipped catalogue.
    for (int id : kStarterPackIds) EXPECT_TRUE(ids.count(id)) << "starter-pack id " << id;
}

// The map comparison is exact. Each area uses precisely its three lenses, no other area appears,
// and none of the listed lenses goes unused.
TEST(ShippedSeed, PsychologyCardsUseTheSeaAreasAndTheirLenses) {
    const std::map<std::string, std::set<std::string>> lensesByArea = {
        {"surface", {"Power", "Social Mechanics", "Attachment"}},
        {"current", {"Belief", "The Self", "Emotional Architecture"}},
        {"depths", {"Deception", "Trauma", "Loss and Transformation"}},
        {"abyss", {"Moral Psychology", "Drive", "Philosophical Frameworks"}},
    };
    const json cards = readJson(kSeed / "psych-cards.json");
    ASSERT_GE(cards.size(), 96u);
    std::map<std::string, std::set<std::string>> seen;
    std::set<std::string> levels, intensities;
    for (const json& card : cards) {
        seen[card.at("area")].insert(card.at("lensName").get<std::string>());
        levels.insert(card.at("level").get<std::string>());
        intensities.insert(card.at("intensity").get<std::string>());
    }
    EXPECT_EQ(seen, lensesByArea);
    EXPECT_EQ(levels, (std::set<std::string>{"Anchor", "Mid-Level", "Terminal", "Counterweight"}));
    EXPECT_EQ(intensities, (std::set<std::string>{"Latent", "Active", "Consuming", "Erupting"}));
}

// Starts the service on the shipped seed instead of the fixture.
class ShippedSeedService : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        settings.seed = kSeed.string();
        start();
    }
};

// Checks that the service's answers agree with each other. Graph nodes match the technique count,
// every link end is a node, the category counts sum to the archive total, each theme's member list
// matches its count, each gender has at least 400 names across the letters, and each clinic
// prescription matches its techniqueCount.
TEST_F(ShippedSeedService, ServesAConsistentGraphLibraryAndNames) {
    const Reply graph = get("/api/techniques/graph");
    ASSERT_EQ(graph.status, 200);
    std::set<int> nodes;
    for (const json& node : graph.body.at("nodes")) nodes.insert(node.at("id").get<int>());
    EXPECT_EQ(nodes.size(), techniques().size());
    ASSERT_FALSE(graph.body.at("links").empty());
    for (const json& link : graph.body.at("links")) {
        EXPECT_TRUE(nodes.count(link.at("source").get<int>()));
        EXPECT_TRUE(nodes.count(link.at("target").get<int>()));
    }

    const Reply meta = get("/api/archive/meta");
    ASSERT_EQ(meta.status, 200);
    int counted = 0;
    for (const json& group : meta.body.at("data").at("lensGroups")) {
        for (const json& category : group.at("categories"))
            counted += category.at("count").get<int>();
    }
    EXPECT_EQ(counted, meta.body.at("data").at("totalCount").get<int>());

    for (const char* gender : {"male", "female"}) {
        const Reply themes = get(std::string("/api/names/themes?gender=") + gender);
        ASSERT_EQ(themes.status, 200);
        EXPECT_GE(themes.body.at("themes").size(), 8u) << gender;
        for (const json& theme : themes.body.at("themes")) {
            const Reply members = get("/api/names/theme/" + theme.at("slug").get<std::string>());
            ASSERT_EQ(members.status, 200);
            EXPECT_EQ(members.body.at("names").size(), theme.at("count").get<std::size_t>())
                << theme.at("slug");
        }
        int total = 0;
        const Reply letters = get(std::string("/api/names/letters?gender=") + gender);
        for (const auto& [letter, count] : letters.body.at("counts").items())
            total += count.get<int>();
        EXPECT_GE(total, 400) << gender;
    }

    const Reply clinic = get("/api/clinic");
    ASSERT_EQ(clinic.status, 200);
    EXPECT_GE(clinic.body.at("data").size(), 12u);
    for (const json& problem : clinic.body.at("data")) {
        const Reply prescription = get("/api/clinic/" + problem.at("slug").get<std::string>());
        ASSERT_EQ(prescription.status, 200);
        EXPECT_EQ(prescription.body.at("data").at("techniques").size(),
                  problem.at("techniqueCount").get<std::size_t>());
    }
}

}  // namespace
}  // namespace qc::test
