// The index's sidebar combines both catalogues, so it is built here after each has loaded.
#include "domain/Catalogue.h"

#include <nlohmann/json.hpp>

namespace qc::domain {

Catalogue::Catalogue(store::CatalogueStore& store)
    : techniques(store), psych(store), clinic(store, techniques), help(store), names(store) {}

void Catalogue::reload() {
    techniques.reload();
    psych.reload();
    clinic.reload();
    help.reload();
    nlohmann::json meta = {{"lensGroups", techniques.lensGroupsWithCounts()},
                           {"totalCount", techniques.size()},
                           {"psychAreas", psych.areaSummaries()},
                           {"psychCardCount", psych.size()}};
    archiveMetaBody_ = nlohmann::json{{"data", meta}}.dump();
}

}  // namespace qc::domain
