// Every seed rule failure goes through fail(), so messages have one shape.
#include "domain/SeedFields.h"

#include "domain/SeedError.h"

namespace qc::domain {

// record_ is a reference, so the JSON passed in must outlive this object. A non-object fails here,
// so every later find runs on an object.
SeedFields::SeedFields(const nlohmann::json& record, std::string where)
    : record_(record), where_(std::move(where)) {
    if (!record_.is_object()) fail("is not a JSON object");
}

// The message is where_, a space, then the problem, so each failure reads as one sentence about
// one record.
void SeedFields::fail(const std::string& problem) const {
    throw SeedError(where_ + " " + problem);
}

// A missing key fails, but a key that is present with null is returned, so each caller checks the
// type itself.
const nlohmann::json& SeedFields::value(const char* key) const {
    auto it = record_.find(key);
    if (it == record_.end()) fail(std::string("has no \"") + key + "\"");
    return *it;
}

// Whitespace-only text counts as empty: " \t" fails unless allowEmpty is set. A string that passes
// is returned untrimmed.
std::string SeedFields::text(const char* key, bool allowEmpty) const {
    const auto& v = value(key);
    if (!v.is_string()) fail(std::string("\"") + key + "\" must be text");
    auto s = v.get<std::string>();
    if (!allowEmpty && s.find_first_not_of(" \t\r\n") == std::string::npos) {
        fail(std::string("\"") + key + "\" must not be empty");
    }
    return s;
}

// A missing key and an explicit null both give nullopt. Any other non-string value fails.
std::optional<std::string> SeedFields::optionalText(const char* key) const {
    auto it = record_.find(key);
    if (it == record_.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) fail(std::string("\"") + key + "\" must be text or null");
    return it->get<std::string>();
}

// The comparison is exact and case-sensitive. Since text is called without allowEmpty, a blank
// value fails before the list is checked. fail is [[noreturn]], so no return is needed after the
// loop.
std::string SeedFields::oneOf(const char* key, const std::vector<std::string>& allowed) const {
    auto s = text(key);
    for (const auto& a : allowed) {
        if (a == s) return s;
    }
    fail(std::string("\"") + key + "\" has the unknown value \"" + s + "\"");
}

// A missing or null value passes as nullopt without being checked against the list.
std::optional<std::string> SeedFields::optionalOneOf(
    const char* key, const std::vector<std::string>& allowed) const {
    auto s = optionalText(key);
    if (!s) return s;
    for (const auto& a : allowed) {
        if (a == *s) return s;
    }
    fail(std::string("\"") + key + "\" has the unknown value \"" + *s + "\"");
}

// Reuses the optional form with the same range, so a missing key and a null both fail as "must be
// an integer".
std::int64_t SeedFields::integer(const char* key, std::int64_t min, std::int64_t max) const {
    auto v = optionalInteger(key, min, max);
    if (!v) fail(std::string("\"") + key + "\" must be an integer");
    return *v;
}

// The range check is inclusive: with min 1 and max 5, both 1 and 5 pass. A float such as 3.0 fails
// is_number_integer.
std::optional<std::int64_t> SeedFields::optionalInteger(const char* key, std::int64_t min,
                                                        std::int64_t max) const {
    auto it = record_.find(key);
    if (it == record_.end() || it->is_null()) return std::nullopt;
    if (!it->is_number_integer()) fail(std::string("\"") + key + "\" must be an integer");
    // Unsigned values above INT64_MAX are rejected first, because get<int64_t> would otherwise
    // wrap them. For example, 2^63 would read as INT64_MIN and could then slip through a wide
    // range.
    if (it->is_number_unsigned() &&
        it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        fail(std::string("\"") + key + "\" is out of range");
    }
    auto n = it->get<std::int64_t>();
    if (n < min || n > max) {
        fail(std::string("\"") + key + "\" must be between " + std::to_string(min) + " and " +
             std::to_string(max));
    }
    return n;
}

bool SeedFields::boolean(const char* key) const {
    const auto& v = value(key);
    if (!v.is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
    return v.get<bool>();
}

// An empty array gives an empty vector, and the order of the items is kept. The first non-text
// item fails the whole list.
std::vector<std::string> SeedFields::textList(const char* key) const {
    const auto& v = array(key);
    std::vector<std::string> out;
    for (const auto& item : v) {
        if (!item.is_string()) fail(std::string("\"") + key + "\" must hold only text");
        out.push_back(item.get<std::string>());
    }
    return out;
}

const nlohmann::json& SeedFields::array(const char* key) const {
    const auto& v = value(key);
    if (!v.is_array()) fail(std::string("\"") + key + "\" must be an array");
    return v;
}

// Only '#' followed by exactly six hex digits passes, in either case. "#abc" and "#GGGGGG" both
// fail. The unsigned char cast keeps isxdigit defined for bytes above 127.
bool SeedFields::isColour(const std::string& value) {
    if (value.size() != 7 || value[0] != '#') return false;
    for (std::size_t i = 1; i < 7; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return false;
    }
    return true;
}

}  // namespace qc::domain
