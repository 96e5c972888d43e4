// Character names by initial, by theme and by search, for one gender or both.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "store/CatalogueStore.h"

namespace qc::domain {

class NamesDirectory {
  public:
    static constexpr std::int64_t kSearchLimit = 60;

    explicit NamesDirectory(store::CatalogueStore& store);

    // gender is "male", "female" or absent (both); other values are refused.
    nlohmann::json letters(const std::optional<std::string>& gender) const;
    nlohmann::json byLetter(const std::optional<std::string>& gender,
                            const std::string& letter) const;
    nlohmann::json themes(const std::optional<std::string>& gender) const;
    nlohmann::json theme(const std::string& slug) const;
    nlohmann::json search(const std::string& text, const std::optional<std::string>& gender) const;

  private:
    static void checkGender(const std::optional<std::string>& gender);
    static nlohmann::json namesJson(const std::vector<store::NameRow>& rows);

    store::CatalogueStore& store_;
};

}  // namespace qc::domain
