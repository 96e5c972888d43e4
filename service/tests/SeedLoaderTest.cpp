// The seed loader: broken seeds are refused with a message naming the fault; changes reload.
#include <fstream>
#include <functional>

#include "TestService.h"
#include "domain/SeedError.h"
#include "domain/SeedFolder.h"
#include "domain/SeedLoader.h"

namespace qc::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test gets its own copy of the fixture seed, and settings.seed points at that copy, so edits
// never touch the fixture.
class SeedLoaderTest : public TestService {
  protected:
    void SetUp() override {
        TestService::SetUp();
        seed = dir / "seed";
        fs::copy(fixtureSeed(), seed, fs::copy_options::recursive);
        settings.seed = seed.string();
    }

    // The inner scope closes the input stream before the same file is rewritten, indented by 2.
    void edit(const std::string& file, const std::function<void(json&)>& change) {
        json doc;
        {
            std::ifstream in(seed / file);
            doc = json::parse(in);
        }
        change(doc);
        std::ofstream(seed / file) << doc.dump(2);
    }

    fs::path seed;
};

// Each case applies one fault to one file. It passes only if parsing throws SeedError with a
// message that contains both the expected fragment and the file's path.
TEST_F(SeedLoaderTest, BrokenSeedsAreRefusedWithTheReason) {
    struct Case {
        const char* file;
        std::function<void(json&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"techniques/a-reader.json", [](json& d) { d[0]["relatedTechniques"][0]["id"] = 99; },
         "technique 1 lists related technique 99, which does not exist"},
        {"techniques/a-reader.json",
         [](json& d) { d[0]["relatedTechniques"][0]["name"] = "Stakes"; },
         "it is called \"Escalating Stakes\""},
        {"techniques/a-reader.json", [](json& d) { d[1]["relatedTechniques"][0]["id"] = 2; },
         "lists itself"},
        {"techniques/b-craft.json", [](json& d) { d[0]["id"] = 1; }, "repeats an id"},
        {"techniques/b-craft.json", [](json& d) { d[1]["name"] = "ticking CLOCK"; },
         "shares its name with technique 1"},
        {"techniques/a-reader.json", [](json& d) { d[2]["storyStage"] = "Drafting"; },
         "\"storyStage\" has the unknown value \"Drafting\""},
        {"techniques/a-reader.json", [](json& d) { d[0]["powerSuspense"] = 6; }, "between 1 and 5"},
        {"techniques/a-reader.json", [](json& d) { d[0]["lensName"] = "Scene Function"; },
         "its family is \"Reader Experience\""},
        {"techniques/a-reader.json", [](json& d) { d[0].erase("name"); },
         "technique 1 has no \"name\""},
        {"techniques/a-reader.json", [](json& d) { d[0]["lensColor"] = "blue"; }, "#rrggbb"},
        {"clinic.json",
         [](json& d) {
             // Id 42 is not in the fixture catalogue, so the prescription points at a missing
             // technique.
             d[0]["techniqueIds"] = {2, 42};
         },
         "prescribes technique 42"},
        {"clinic.json", [](json& d) { d[1]["slug"] = "2024"; }, "\"slug\""},
        {"clinic.json", [](json& d) { d[1]["groupName"] = d[0]["groupName"]; }, "order"},
        {"psych-cards.json", [](json& d) { d[0]["generates"] = {"Nameless Dread"}; },
         "refers to the card \"Nameless Dread\""},
        {"psych-cards.json", [](json& d) { d[2]["level"] = "Deep"; },
         "\"level\" has the unknown value"},
        {"psych-cards.json",
         [](json& d) {
             // Both fields change together, so the card claims an area and a lens at once.
             d[1]["area"] = "depths";
             d[1]["lensName"] = "Trauma";
         },
         "elsewhere"},
        {"names.json", [](json& d) { d["names"][6]["themes"] = {"victorian-female"}; },
         "is male but in the female theme"},
        {"names.json", [](json& d) { d["names"][0]["themes"] = {"gothic"}; }, "does not exist"},
        {"help.json", [](json& d) { d[1]["articles"][0]["id"] = "saving"; },
         "repeats the id \"saving\""},
        {"help.json", [](json& d) { d[0]["articles"][0]["inline"] = "yes"; }, "true or false"},
    };
    for (const auto& c : cases) {
        // The seed is removed and copied fresh for every case. Without this, the previous case's
        // fault would still be in the seed. The removal is needed because a recursive fs::copy
        // without overwrite_existing fails on files that already exist.
        fs::remove_all(seed);
        fs::copy(fixtureSeed(), seed, fs::copy_options::recursive);
        edit(c.file, c.change);
        try {
            // Calls the loader directly, without starting the service, so only the loader's checks
            // run. Reaching the next line means the broken seed was accepted.
            domain::SeedLoader::parse(domain::SeedFolder(seed).read());
            ADD_FAILURE() << "accepted a broken " << c.file << ", expected: " << c.expected;
        } catch (const domain::SeedError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "message: " << e.what() << "\nexpected to contain: " << c.expected;
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

// The JSON is cut off in the middle of a value. The inner catch checks the message and then
// rethrows, so EXPECT_THROW still sees a SeedError.
TEST_F(SeedLoaderTest, InvalidJsonNamesTheFile) {
    std::ofstream(seed / "help.json") << "[{\"id\": ";
    EXPECT_THROW(
        {
            try {
                start();
            } catch (const domain::SeedError& e) {
                EXPECT_NE(std::string(e.what()).find("help.json is not valid JSON"),
                          std::string::npos);
                throw;
            }
        },
        domain::SeedError);
}

// Three starts on one seed. The first reports a full load, the second finds the seed unchanged,
// and the third follows the edits and must load again.
TEST_F(SeedLoaderTest, ReloadsOnlyWhenTheSeedChanges) {
    start();
    EXPECT_NE(app->seedReport().find("6 techniques"), std::string::npos) << app->seedReport();
    stop();

    start();
    EXPECT_EQ(app->seedReport(), "catalogue up to date");
    stop();

    edit("techniques/b-craft.json", [](json& d) { d[0]["name"] = "Loose Sentence"; });
    edit("techniques/a-reader.json", [](json& d) { d.erase(3); });
    edit("techniques/a-reader.json", [](json& d) {
        d[2]["relatedTechniques"] = {{{"id", 1}, {"name", "Ticking Clock"}}};
    });
    start();
    // The count drops from 6 to 5, but ids are not renumbered: 5 still answers, 4 is gone, and the
    // list total follows the new count.
    EXPECT_NE(app->seedReport().find("5 techniques"), std::string::npos) << app->seedReport();
    EXPECT_EQ(get("/api/techniques/5").body["data"]["name"], "Loose Sentence");
    EXPECT_EQ(get("/api/techniques/4").status, 404);
    EXPECT_EQ(get("/api/techniques").body["meta"]["total"], 5);
}

// Missing names and help files load as empty data rather than failing the start, and techniques
// are still served.
TEST_F(SeedLoaderTest, MissingFilesCountAsEmpty) {
    fs::remove(seed / "names.json");
    fs::remove(seed / "help.json");
    start();
    EXPECT_EQ(get("/api/names/letters").body["counts"]["A"], 0);
    EXPECT_TRUE(get("/api/help").body.empty());
    EXPECT_EQ(get("/api/techniques/1").status, 200);
}

}  // namespace
}  // namespace qc::test
