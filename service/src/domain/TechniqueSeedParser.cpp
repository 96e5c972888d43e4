// Technique rules: enumerations, ranges, category–family pairs and related links that resolve.
#include "domain/TechniqueSeedParser.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "domain/SeedError.h"
#include "domain/SeedFields.h"
#include "domain/SeedJson.h"
#include "domain/Text.h"
#include "domain/Vocabulary.h"

namespace qc::domain {

namespace {

// One checked technique waiting for the second pass, which needs every id and name before related
// links can be resolved. fields keeps the technique's label for error messages, and related points
// into the parsed documents, which outlive this list.
struct Pending {
    SeedFields fields;
    TechniqueSeed row;
    std::string category;
    std::string name;
    const nlohmann::json* related;
};

}  // namespace

void TechniqueSeedParser::parse(const std::vector<std::pair<std::string, std::string>>& files,
                                SeedData& seed) {
    // Every file is parsed before any record is checked. The vector is reserved and not grown
    // afterwards, so the related pointers taken from its elements stay valid through the second
    // pass.
    std::vector<nlohmann::json> documents;
    documents.reserve(files.size());
    for (const auto& [name, content] : files) {
        documents.push_back(SeedJson::parseArray(name, content));
    }

    std::vector<Pending> pending;
    std::map<std::int64_t, std::string> names;  // id → name, for related links
    // Writers find, link and place cards by name, so two cards may not answer to the same one.
    std::map<std::string, std::int64_t> idOfName;
    std::map<std::string, std::string> familyOfCategory;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const auto& doc = documents[f];
        for (std::size_t i = 0; i < doc.size(); ++i) {
            // This first reader exists only to fetch the id under a position label such as "x
            // record 3". Every later check reports under the id instead, such as "x technique 42".
            SeedFields r(doc[i], files[f].first + " record " + std::to_string(i + 1));
            auto id = r.integer("id", 1, 1'000'000'000);
            SeedFields fields(doc[i], files[f].first + " technique " + std::to_string(id));
            // names doubles as the set of ids seen so far, across all files, so a repeat in
            // another file is caught too.
            if (names.count(id) != 0) fields.fail("repeats an id used before");

            TechniqueSeed row;
            row.id = id;
            std::string name = fields.text("name");
            auto number = fields.text("techniqueNumber");
            auto category = fields.text("categoryName");
            row.lensName = fields.text("lensName");
            auto definition = fields.text("definition");
            auto colour = fields.optionalText("lensColor");
            if (colour && !SeedFields::isColour(*colour))
                fields.fail("\"lensColor\" must be #rrggbb");
            auto hook = fields.optionalText("hookLine");
            // These fields are read and their values dropped, so only the checks that optionalText
            // makes apply to them.
            for (const char* key :
                 {"mechFlow", "examples", "whenToUse", "whenItBreaks", "antidote"}) {
                fields.optionalText(key);
            }
            row.pacingDelta = fields.optionalOneOf("pacingDelta", Vocabulary::pacingDeltas());
            row.cognitiveLoad = fields.optionalOneOf("cognitiveLoad", Vocabulary::cognitiveLoads());
            row.powerSuspense = fields.optionalInteger("powerSuspense", 1, 5);
            row.powerEmpathy = fields.optionalInteger("powerEmpathy", 1, 5);
            row.powerLogic = fields.optionalInteger("powerLogic", 1, 5);
            auto qualities = fields.textList("functionalQualities");
            row.storyStage = fields.oneOf("storyStage", Vocabulary::stages());
            fields.text("craftLens");
            row.difficultyTier = fields.oneOf("difficultyTier", Vocabulary::tiers());
            const auto& related = fields.array("relatedTechniques");

            // Only categories of the fixed vocabulary are tied to a family. The first family is
            // just a starting value, and if a category were listed in several families the last
            // one would win.
            if (Vocabulary::categoryRank(category)) {
                auto family = Vocabulary::lensFamilies()[0].name;
                for (const auto& fam : Vocabulary::lensFamilies()) {
                    if (Vocabulary::contains(fam.categories, category)) family = fam.name;
                }
                if (row.lensName != family) {
                    fields.fail("pairs category \"" + category + "\" with \"" + row.lensName +
                                "\"; its family is \"" + family + "\"");
                }
            }
            // The first record to use a category fixes its family, and any later record pairing it
            // differently fails. This also covers categories outside the vocabulary.
            auto [it, fresh] = familyOfCategory.emplace(category, row.lensName);
            if (!fresh && it->second != row.lensName) {
                fields.fail("pairs category \"" + category + "\" with \"" + row.lensName +
                            "\", elsewhere with \"" + it->second + "\"");
            }

            row.nameLower = Text::lowerAscii(name);
            // Names collide after ASCII lower-casing, so "Red Herring" and "red herring" count as
            // the same name. Non-ASCII letters still differ by case.
            auto [named, unique] = idOfName.emplace(row.nameLower, id);
            if (!unique) {
                fields.fail("shares its name with technique " + std::to_string(named->second));
            }
            // Fields are joined by newlines so that words from adjacent fields cannot run together
            // into a false match.
            std::string search = name + "\n" + number + "\n" + category + "\n" + row.lensName +
                                 "\n" + definition + "\n" + hook.value_or("");
            for (const auto& q : qualities) search += "\n" + q;
            row.searchText = Text::lowerAscii(search);
            // The record is kept as the source object's own JSON with every field included, not
            // only the fields copied into row.
            row.record = doc[i].dump();
            names.emplace(id, name);
            pending.push_back({fields, std::move(row), category, name, &related});
        }
    }

    // Known categories keep their place in the vocabulary as their id; others follow by name.
    std::int64_t nextExtra = 1000;
    std::map<std::string, std::int64_t> categoryIds;
    for (const auto& [category, family] : familyOfCategory) {
        auto rank = Vocabulary::categoryRank(category);
        // Known categories take rank plus one, so "Plot Mechanics" (rank 0) gets 1 and "Story
        // Rhythm" (rank 9, after the nine of the first family) gets 10. Unknown categories get
        // 1000, 1001 and so on, in the map's alphabetical order.
        std::int64_t id = rank ? static_cast<std::int64_t>(*rank) + 1 : nextExtra++;
        categoryIds[category] = id;
        seed.categories.push_back({id, category, family});
    }

    // Second pass: every id and name is now known, so links may point to techniques that come
    // later in the same file or in another file.
    for (auto& p : pending) {
        std::set<std::int64_t> seen;
        for (const auto& link : *p.related) {
            SeedFields l(link, p.fields.where() + " related link");
            auto target = l.integer("id", 1, 1'000'000'000);
            auto targetName = l.text("name");
            auto found = names.find(target);
            if (found == names.end()) {
                p.fields.fail("lists related technique " + std::to_string(target) +
                              ", which does not exist");
            }
            if (target == p.row.id) p.fields.fail("lists itself as related");
            // The link's name must match exactly, case included, unlike the case-folded uniqueness
            // check on names in the first pass.
            if (found->second != targetName) {
                p.fields.fail("names related technique " + std::to_string(target) + " \"" +
                              targetName + "\" but it is called \"" + found->second + "\"");
            }
            // seen is reset for each technique, so two techniques may link the same target, but
            // one technique may not list it twice.
            if (!seen.insert(target).second) {
                p.fields.fail("lists related technique " + std::to_string(target) + " twice");
            }
        }
        // Every category held in pending was added to familyOfCategory in the first pass, so this
        // lookup finds an id assigned above.
        p.row.categoryId = categoryIds[p.category];
        seed.techniques.push_back(std::move(p.row));
    }
}

}  // namespace qc::domain
