// Fixed vocabulary of the catalogue: lens families and colours, stages, tiers, Sea areas, levels.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qc::domain {

struct LensFamily {
    std::string name;
    std::string colour;
    std::vector<std::string> categories;
};

struct SeaArea {
    std::string slug;
    std::string label;
    std::string colour;
};

class Vocabulary {
  public:
    static const std::vector<LensFamily>& lensFamilies();
    // Colour of a category through its family; grey for a category outside the families.
    static std::string categoryColour(std::string_view category);
    static std::string familyColour(std::string_view family);
    static std::optional<std::size_t> familyIndex(std::string_view family);
    // Position of a known category across all families, for stable category ids.
    static std::optional<std::size_t> categoryRank(std::string_view category);
    static std::string fallbackColour() { return "#94a3b8"; }

    static const std::vector<std::string>& stages();
    static const std::vector<std::string>& tiers();
    static const std::vector<std::string>& pacingDeltas();
    static const std::vector<std::string>& cognitiveLoads();

    static const std::vector<SeaArea>& seaAreas();
    static const std::vector<std::string>& psychLevels();
    static const std::vector<std::string>& psychIntensities();

    static bool contains(const std::vector<std::string>& list, std::string_view value);
};

}  // namespace qc::domain
