// Psych card rules: enumerations, one area and one colour per lens, links to existing titles.
#include "domain/PsychSeedParser.h"

#include <map>
#include <set>

#include "domain/SeedFields.h"
#include "domain/SeedJson.h"
#include "domain/Text.h"
#include "domain/Vocabulary.h"

namespace qc::domain {

void PsychSeedParser::parse(const std::string& content, SeedData& seed) {
    const std::string file = "psych-cards.json";
    auto doc = SeedJson::parseArray(file, content);
    std::vector<std::string> areaSlugs;
    // Areas are allowed only from the shared vocabulary, the same list PsychCatalogue builds its
    // area pages from.
    for (const auto& a : Vocabulary::seaAreas()) areaSlugs.push_back(a.slug);

    std::set<std::int64_t> ids;
    // Titles must be unique, since cards refer to each other by title, and the set is reused to
    // resolve those references.
    std::set<std::string> titles;
    // The first card of a lens fixes its area and colour, and every later card of that lens must
    // repeat both.
    std::map<std::string, std::pair<std::string, std::string>> lensInfo;  // lens → (area, colour)
    // Each card's fields are copied here together with its titles, so a reference error found
    // after the loop still names that card.
    std::vector<std::pair<SeedFields, std::vector<std::string>>> links;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        SeedFields r(doc[i], file + " record " + std::to_string(i + 1));
        auto id = r.integer("id", 1, 1'000'000'000);
        SeedFields f(doc[i], file + " card " + std::to_string(id));
        if (!ids.insert(id).second) f.fail("repeats an id used before");
        PsychSeed row;
        row.id = id;
        auto title = f.text("title");
        if (!titles.insert(title).second) f.fail("repeats the title \"" + title + "\"");
        auto number = f.text("cardNum");
        auto subtitle = f.text("subtitle");
        // The values of thinker, intensity, the optional texts, the lists and the powers are only
        // validated here and are not stored in the row; they reach clients through the raw record.
        f.optionalText("thinker");
        row.area = f.oneOf("area", areaSlugs);
        row.lensName = f.text("lensName");
        row.lensColor = f.text("lensColor");
        if (!SeedFields::isColour(row.lensColor)) f.fail("\"lensColor\" must be #rrggbb");
        row.level = f.oneOf("level", Vocabulary::psychLevels());
        f.oneOf("intensity", Vocabulary::psychIntensities());
        auto definition = f.text("definition");
        for (const char* key :
             {"psychChain", "example", "coreTension", "behaviourUnderPressure", "layers"}) {
            f.text(key, true);
        }
        for (const char* key : {"whenToUse", "whenNotToUse", "distortion"}) f.textList(key);
        std::vector<std::string> related = f.textList("generatedBy");
        // Titles in generatedBy and in generates are merged, so both kinds of reference must name
        // existing cards.
        for (auto& t : f.textList("generates")) related.push_back(std::move(t));
        // Each power must be an integer from 1 to 9.
        for (const char* key : {"powerLogic", "powerEmpathy", "powerSuspense"})
            f.integer(key, 1, 9);

        auto [it, fresh] = lensInfo.emplace(row.lensName, std::make_pair(row.area, row.lensColor));
        if (!fresh && it->second.first != row.area) {
            f.fail("puts lens \"" + row.lensName + "\" in area \"" + row.area +
                   "\", elsewhere in \"" + it->second.first + "\"");
        }
        if (!fresh && it->second.second != row.lensColor) {
            f.fail("gives lens \"" + row.lensName + "\" the colour " + row.lensColor +
                   ", elsewhere " + it->second.second);
        }
        row.titleLower = Text::lowerAscii(title);
        // Title, subtitle, number, lens and definition are joined by newlines and lower-cased in
        // ASCII into one field that the store searches.
        row.searchText = Text::lowerAscii(title + "\n" + subtitle + "\n" + number + "\n" +
                                          row.lensName + "\n" + definition);
        // The whole card, including fields not kept in the row, is stored as JSON text, which
        // PsychCatalogue splices into responses.
        row.record = doc[i].dump();
        seed.psychCards.push_back(std::move(row));
        links.emplace_back(f, std::move(related));
    }
    // References are checked only after every card is read, so a card may name one that appears
    // later in the file.
    for (const auto& [f, related] : links) {
        for (const auto& title : related) {
            if (titles.count(title) == 0)
                f.fail("refers to the card \"" + title + "\", which does not exist");
        }
    }
}

}  // namespace qc::domain
