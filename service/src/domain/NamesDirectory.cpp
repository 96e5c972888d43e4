// Unknown origins and meanings are sent as null, which the interface treats as "not known".
#include "domain/NamesDirectory.h"

#include "domain/ApiError.h"
#include "domain/Text.h"

namespace qc::domain {

NamesDirectory::NamesDirectory(store::CatalogueStore& store) : store_(store) {}

// An absent gender means both genders and is accepted; any present value other than the two exact
// lower-case words is refused.
void NamesDirectory::checkGender(const std::optional<std::string>& gender) {
    if (gender && *gender != "male" && *gender != "female") {
        throw ApiError::badRequest("gender must be \"male\" or \"female\".");
    }
}

// Empty origin or meaning strings become JSON null, while id, name and gender are copied as they
// are.
nlohmann::json NamesDirectory::namesJson(const std::vector<store::NameRow>& rows) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& r : rows) {
        out.push_back(
            {{"id", r.id},
             {"name", r.name},
             {"origin", r.origin.empty() ? nlohmann::json() : nlohmann::json(r.origin)},
             {"meaning", r.meaning.empty() ? nlohmann::json() : nlohmann::json(r.meaning)},
             {"gender", r.gender}});
    }
    return out;
}

nlohmann::json NamesDirectory::letters(const std::optional<std::string>& gender) const {
    checkGender(gender);
    // The store's counts are read only through single-letter keys from A to Z, so any other key it
    // returns never reaches the reply.
    auto counts = store_.nameInitialCounts(gender);
    nlohmann::json out = nlohmann::json::object();
    // The reply always holds all 26 letters, with 0 for a letter that has no names, so the client
    // can draw a full alphabet.
    for (char c = 'A'; c <= 'Z'; ++c) {
        auto it = counts.find(std::string(1, c));
        out[std::string(1, c)] = it == counts.end() ? 0 : it->second;
    }
    return {{"counts", out}};
}

nlohmann::json NamesDirectory::byLetter(const std::optional<std::string>& gender,
                                        const std::string& letter) const {
    checkGender(gender);
    // Surrounding spaces are trimmed first, so " b " is accepted, while "ab" or "" is refused.
    std::string upper = Text::trim(letter);
    if (upper.size() != 1 || !std::isalpha(static_cast<unsigned char>(upper[0]))) {
        throw ApiError::badRequest("letter must be one letter from A to Z.");
    }
    // The letter is upper-cased before the store is asked, so "b" and "B" give the same names.
    upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
    return {{"names", namesJson(store_.namesByInitial(gender, upper))}};
}

nlohmann::json NamesDirectory::themes(const std::optional<std::string>& gender) const {
    checkGender(gender);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& t : store_.nameThemes(gender)) {
        out.push_back({{"slug", t.slug},
                       {"displayName", t.displayName},
                       {"gender", t.gender},
                       {"count", t.count}});
    }
    return {{"themes", out}};
}

// No gender check applies here, and an unknown slug is answered with not found rather than an
// empty list.
nlohmann::json NamesDirectory::theme(const std::string& slug) const {
    auto found = store_.nameTheme(slug);
    if (!found) throw ApiError::notFound("No such name theme.");
    return {{"theme",
             {{"slug", found->slug},
              {"displayName", found->displayName},
              {"gender", found->gender},
              {"count", found->count}}},
            {"names", namesJson(store_.namesInTheme(slug))}};
}

nlohmann::json NamesDirectory::search(const std::string& text,
                                      const std::optional<std::string>& gender) const {
    checkGender(gender);
    // The search text is trimmed and lower-cased in ASCII, so "  Ann " searches for "ann".
    std::string needle = Text::lowerAscii(Text::trim(text));
    // Blank search text returns an empty list without asking the store at all.
    if (needle.empty()) return {{"names", nlohmann::json::array()}};
    // The length is counted in bytes after trimming, so a 101-byte needle is refused even when it
    // has fewer characters.
    if (needle.size() > 100) throw ApiError::badRequest("Search text is too long.");
    // At most kSearchLimit (60) names are returned.
    return {{"names", namesJson(store_.searchNames(needle, gender, kSearchLimit))}};
}

}  // namespace qc::domain
