// The checked catalogue as read from the seed folder, ready to be written to the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qc::domain {

// One technique as stored. The optional members stay empty when the record gives no value for
// them, so they differ from a value that is present but empty.
struct TechniqueSeed {
    std::int64_t id = 0;
    std::string nameLower;
    std::int64_t categoryId = 0;
    std::string lensName;
    std::string storyStage;
    std::string difficultyTier;
    std::optional<std::string> pacingDelta;
    std::optional<std::string> cognitiveLoad;
    std::optional<std::int64_t> powerSuspense;
    std::optional<std::int64_t> powerEmpathy;
    std::optional<std::int64_t> powerLogic;
    // Together with record, this appears in PsychSeed too, so both card kinds are searched and
    // served the same way.
    std::string searchText;  // lower-cased text the search matches against
    std::string record;      // the record as served, compact JSON
};

struct CategorySeed {
    std::int64_t id = 0;
    std::string name;
    std::string lensName;
};

struct PsychSeed {
    std::int64_t id = 0;
    std::string titleLower;
    std::string area;
    std::string lensName;
    std::string lensColor;
    std::string level;
    std::string searchText;
    std::string record;
};

struct ThemeSeed {
    std::string slug;
    std::string displayName;
    std::string gender;
};

struct NameSeed {
    std::int64_t id = 0;
    std::string name;
    std::string origin;
    std::string meaning;
    std::string gender;
    std::string initial;
    std::vector<std::string> themes;
};

// Refers to techniques only by their numeric ids in techniqueIds.
struct ClinicSeed {
    std::int64_t id = 0;
    std::string slug;
    std::string title;
    std::string description;
    std::string groupName;
    std::int64_t groupOrder = 0;
    std::vector<std::int64_t> techniqueIds;
};

// The article body is kept as ready HTML text; isInline defaults to false.
struct HelpArticleSeed {
    std::string id;
    std::string label;
    std::string html;
    bool isInline = false;
};

struct HelpSectionSeed {
    std::string id;
    std::string label;
    std::vector<HelpArticleSeed> articles;
};

// The parsers fill these vectors in turn. A vector whose file was absent from the folder stays
// empty, because SeedLoader::parse skips that file's parser.
struct SeedData {
    std::vector<CategorySeed> categories;
    std::vector<TechniqueSeed> techniques;
    std::vector<PsychSeed> psychCards;
    std::vector<ThemeSeed> themes;
    std::vector<NameSeed> names;
    std::vector<ClinicSeed> clinic;
    std::vector<HelpSectionSeed> help;
};

}  // namespace qc::domain
