// Names rules: unique ids and slugs, known genders, themes that exist and match the name's gender.
#include "domain/NamesSeedParser.h"

#include <map>
#include <set>

#include "domain/SeedError.h"
#include "domain/SeedFields.h"
#include "domain/SeedJson.h"
#include "domain/Text.h"

namespace qc::domain {

namespace {
const std::vector<std::string> kGenders = {"male", "female"};

// Unlike the clinic rule, this one accepts all-digit slugs such as "42"; it refuses only the empty
// string and characters outside a-z, 0-9 and hyphen.
bool isSlug(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    }
    return true;
}
}  // namespace

void NamesSeedParser::parse(const std::string& content, SeedData& seed) {
    const std::string file = "names.json";
    auto doc = SeedJson::parse(file, content);
    SeedFields top(doc, file);
    const auto& themes = top.array("themes");
    const auto& names = top.array("names");

    // Maps each theme slug to its gender; names are checked against it, so themes must be read
    // before any name.
    std::map<std::string, std::string> themeGender;
    for (std::size_t i = 0; i < themes.size(); ++i) {
        SeedFields f(themes[i], file + " theme " + std::to_string(i + 1));
        ThemeSeed theme{f.text("slug"), f.text("displayName"), f.oneOf("gender", kGenders)};
        if (!isSlug(theme.slug)) f.fail("\"slug\" must use only a-z, 0-9 and hyphens");
        // The first theme with a slug is kept in the map, and a later duplicate is refused.
        if (!themeGender.emplace(theme.slug, theme.gender).second) {
            f.fail("repeats the slug \"" + theme.slug + "\"");
        }
        seed.themes.push_back(std::move(theme));
    }

    std::set<std::int64_t> ids;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Errors name the entry by its 1-based position until its id is read, and by the id after
        // that.
        SeedFields r(names[i], file + " name " + std::to_string(i + 1));
        auto id = r.integer("id", 1, 1'000'000'000);
        SeedFields f(names[i], file + " name " + std::to_string(id));
        if (!ids.insert(id).second) f.fail("repeats an id used before");
        NameSeed row;
        row.id = id;
        // The name is trimmed before its initial is taken, so a leading space cannot set the
        // initial.
        row.name = Text::trim(f.text("name"));
        // The true argument lets origin and meaning be empty; an empty value is later sent as null
        // by NamesDirectory.
        row.origin = Text::trim(f.text("origin", true));
        row.meaning = Text::trim(f.text("meaning", true));
        row.gender = f.oneOf("gender", kGenders);
        row.initial = Text::initialOf(row.name);
        row.themes = f.textList("themes");
        // Each theme a name lists must exist and must have the same gender as the name: a male
        // name in a female theme is refused.
        for (const auto& slug : row.themes) {
            auto it = themeGender.find(slug);
            if (it == themeGender.end())
                f.fail("is in the theme \"" + slug + "\", which does not exist");
            if (it->second != row.gender) {
                f.fail("is " + row.gender + " but in the " + it->second + " theme \"" + slug +
                       "\"");
            }
        }
        seed.names.push_back(std::move(row));
    }
}

}  // namespace qc::domain
