// Typed, checked access to the keys of one seed record, with errors that say where the record is.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace qc::domain {

// Each accessor either returns a value that meets its rule or throws SeedError through fail. None
// of them falls back to a default.
class SeedFields {
  public:
    SeedFields(const nlohmann::json& record, std::string where);

    // With allowEmpty false, a string of only spaces, tabs or line breaks is rejected as empty.
    std::string text(const char* key, bool allowEmpty = false) const;
    std::optional<std::string> optionalText(const char* key) const;
    std::string oneOf(const char* key, const std::vector<std::string>& allowed) const;
    std::optional<std::string> optionalOneOf(const char* key,
                                             const std::vector<std::string>& allowed) const;
    // min and max are inclusive bounds, and the key must be present and not null.
    std::int64_t integer(const char* key, std::int64_t min, std::int64_t max) const;
    std::optional<std::int64_t> optionalInteger(const char* key, std::int64_t min,
                                                std::int64_t max) const;
    bool boolean(const char* key) const;
    std::vector<std::string> textList(const char* key) const;
    const nlohmann::json& array(const char* key) const;
    static bool isColour(const std::string& value);

    // It is public, so callers can raise their own rule failures with the same where_ prefix.
    [[noreturn]] void fail(const std::string& problem) const;
    const std::string& where() const { return where_; }

  private:
    const nlohmann::json& value(const char* key) const;

    // A reference, not a copy, to the record passed to the constructor.
    const nlohmann::json& record_;
    std::string where_;
};

}  // namespace qc::domain
