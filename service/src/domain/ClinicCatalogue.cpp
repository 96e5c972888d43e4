// Slugs never consist of digits alone (the loader refuses them), so a numeric key is always an id.
#include "domain/ClinicCatalogue.h"

#include <nlohmann/json.hpp>

namespace qc::domain {

namespace {
// techniqueCount counts the seed's ids, including any that have no record in the technique
// catalogue.
nlohmann::json problemJson(const ClinicSeed& p) {
    return {{"id", p.id},
            {"slug", p.slug},
            {"title", p.title},
            {"description", p.description},
            {"groupName", p.groupName},
            {"groupOrder", p.groupOrder},
            {"techniqueCount", p.techniqueIds.size()}};
}

// Staying under 16 characters keeps std::stoll in range, since 15 digits are far below the int64
// maximum.
bool allDigits(const std::string& s) {
    return !s.empty() && s.size() < 16 && s.find_first_not_of("0123456789") == std::string::npos;
}
}  // namespace

ClinicCatalogue::ClinicCatalogue(store::CatalogueStore& store, const TechniqueCatalogue& techniques)
    : store_(store), techniques_(techniques) {}

// Both the problem list and its serialised body are rebuilt here, so listBody() costs nothing per
// request.
void ClinicCatalogue::reload() {
    problems_ = store_.clinicProblems();
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : problems_) list.push_back(problemJson(p));
    listBody_ = nlohmann::json{{"data", list}}.dump();
}

std::optional<std::string> ClinicCatalogue::prescriptionBody(const std::string& key) const {
    const ClinicSeed* found = nullptr;
    // Numeric keys are compared after a round trip through stoll, so "007" matches the problem
    // with id 7; any other key must equal a slug exactly.
    bool byId = allDigits(key);
    for (const auto& p : problems_) {
        if (byId ? std::to_string(p.id) == std::to_string(std::stoll(key)) : p.slug == key) {
            found = &p;
            break;
        }
    }
    if (found == nullptr) return std::nullopt;
    std::string techniques;
    // Ids with no technique record are skipped without error. Each record is text that is already
    // serialised, joined here with commas.
    for (auto id : found->techniqueIds) {
        if (const auto* r = techniques_.record(id)) {
            if (!techniques.empty()) techniques += ',';
            techniques += *r;
        }
    }
    // Built by concatenation so the stored record text goes in as is, inside the same data wrapper
    // as the list body.
    return "{\"data\":{\"problem\":" + problemJson(*found).dump() + ",\"techniques\":[" +
           techniques + "]}}";
}

}  // namespace qc::domain
