// A minimum power of 0 means "no minimum", which is what the index sends when a filter is cleared.
#include "http/QueryReader.h"

#include "domain/ApiError.h"
#include "domain/Text.h"
#include "domain/Vocabulary.h"

namespace qc::http {

using domain::ApiError;
using domain::Vocabulary;

QueryReader::QueryReader(const Call& call) : call_(call) {}

std::optional<std::string> QueryReader::search(const std::string& key) const {
    auto raw = call_.query(key);
    if (!raw) return std::nullopt;
    // Blank or whitespace-only text counts as no search. The 200 limit is measured on the trimmed
    // string's bytes, and only ASCII letters are lowered.
    auto trimmed = domain::Text::trim(*raw);
    if (trimmed.empty()) return std::nullopt;
    if (trimmed.size() > 200) throw ApiError::badRequest("Search text is too long.");
    return domain::Text::lowerAscii(trimmed);
}

std::optional<std::string> QueryReader::text(const std::string& key) const {
    auto raw = call_.query(key);
    if (!raw) return std::nullopt;
    // Same trimming as search, but with no length cap and with the case kept.
    auto trimmed = domain::Text::trim(*raw);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

std::optional<std::string> QueryReader::oneOf(const std::string& key,
                                              const std::vector<std::string>& allowed,
                                              const std::string& allValue) const {
    auto value = text(key);
    // Matching runs on the trimmed value. A value equal to allValue means the filter is cleared.
    if (!value || *value == allValue) return std::nullopt;
    if (!Vocabulary::contains(allowed, *value)) {
        std::string list;
        for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
        // The message lists every accepted value, e.g. allowed {"a","b"} gives "storyStage must be
        // one of: a, b."
        throw ApiError::badRequest(key + " must be one of: " + list + ".");
    }
    return value;
}

domain::Paging QueryReader::paging() const {
    // The page is bounded to 1–1,000,000 and the limit to 1–kMaxLimit; absent values fall back to
    // page 1 and the default limit.
    return domain::Paging(call_.queryInteger("page", 1, 1'000'000).value_or(1),
                          call_.queryInteger("limit", 1, domain::Paging::kMaxLimit)
                              .value_or(domain::Paging::kDefaultLimit));
}

store::TechniqueQuery QueryReader::techniqueQuery() const {
    store::TechniqueQuery q;
    q.search = search("search");
    // An absent categoryId stays nullopt, meaning no category filter.
    q.categoryId = call_.queryInteger("categoryId", 1, 1'000'000'000);
    q.lensName = text("lensName");
    q.storyStage = oneOf("storyStage", Vocabulary::stages());
    q.difficultyTier = oneOf("difficultyTier", Vocabulary::tiers());
    q.pacingDelta = oneOf("pacingDelta", Vocabulary::pacingDeltas());
    q.cognitiveLoad = oneOf("cognitiveLoad", Vocabulary::cognitiveLoads());
    auto minimum = [this](const char* key) -> std::optional<std::int64_t> {
        // Scores run 0–5, and 0 is turned into no filter, so minSuspense=0 and an absent key query
        // the same.
        auto v = call_.queryInteger(key, 0, 5);
        if (v && *v == 0) return std::nullopt;
        return v;
    };
    q.minSuspense = minimum("minSuspense");
    q.minEmpathy = minimum("minEmpathy");
    q.minLogic = minimum("minLogic");
    return q;
}

store::PsychQuery QueryReader::psychQuery() const {
    store::PsychQuery q;
    q.search = search("search");
    std::vector<std::string> areas;
    // Areas are matched by slug, so the allowed list is built from the slugs alone.
    for (const auto& a : Vocabulary::seaAreas()) areas.push_back(a.slug);
    q.area = oneOf("area", areas);
    // The query key here is "lens", not "lensName" as in techniqueQuery.
    q.lensName = text("lens");
    q.level = oneOf("level", Vocabulary::psychLevels());
    return q;
}

}  // namespace qc::http
