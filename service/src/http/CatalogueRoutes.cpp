// Envelopes follow what each page reads: most answers under "data", the id list and graph at the
// top level, help as a bare array.
#include "http/CatalogueRoutes.h"

#include "domain/ApiError.h"
#include "domain/Text.h"
#include "http/QueryReader.h"

namespace qc::http {

using domain::ApiError;

namespace {

// Accepts only plain decimal digits, so "-3" or "+3" is not a number and gets the same 404 as an
// unknown id. Fewer than 16 digits keeps std::stoll far from overflow, since 15 nines is below
// 9.2e18. Leading zeros pass: "007" reads as 7.
bool isNumber(const std::string& s) {
    return !s.empty() && s.size() < 16 && s.find_first_not_of("0123456789") == std::string::npos;
}

// Splits on commas and trims each item. Empty items are skipped, so "4, ,9," gives [4, 9] and an
// empty string gives an empty list. Duplicates are kept in the order given, and a non-digit item
// such as "x" fails the whole request with 400.
std::vector<std::int64_t> idList(const std::string& raw) {
    std::vector<std::int64_t> ids;
    std::size_t pos = 0;
    // Testing with <= lets the last segment after the final comma be visited. Once that segment is
    // read, end equals raw.size(), so pos becomes size + 1 and the loop ends.
    while (pos <= raw.size()) {
        auto end = raw.find(',', pos);
        if (end == std::string::npos) end = raw.size();
        auto item = domain::Text::trim(raw.substr(pos, end - pos));
        if (!item.empty()) {
            if (!isNumber(item))
                throw ApiError::badRequest("ids must be technique ids separated by commas.");
            ids.push_back(std::stoll(item));
        }
        pos = end + 1;
    }
    // The cap counts ids actually kept, after empty items are dropped, so "1,,,,2" counts as 2.
    // The whole string is parsed before the cap is checked.
    if (ids.size() > 500) throw ApiError::badRequest("ids may name at most 500 techniques.");
    return ids;
}

}  // namespace

void CatalogueRoutes::install(Router& router, domain::Catalogue& catalogue) {
    installTechniques(router, catalogue);
    installPsych(router, catalogue);
    installLibrary(router, catalogue);
}

void CatalogueRoutes::installTechniques(Router& router, domain::Catalogue& catalogue) {
    auto& techniques = catalogue.techniques;
    router.add("GET", "/api/techniques", [&techniques](Call& call) {
        QueryReader reader(call);
        auto query = reader.techniqueQuery();
        call.send(techniques.listBody(query, reader.paging()));
    });
    router.add("GET", "/api/techniques/batch", [&techniques](Call& call) {
        auto raw = call.query("ids");
        // Only a missing ids parameter is refused here. "ids=" reaches idList and sends an empty
        // list to batchBody.
        if (!raw) throw ApiError::badRequest("ids is required.");
        call.send(techniques.batchBody(idList(*raw)));
    });
    router.addQuick("GET", "/api/techniques/ids",
                    [&techniques](Call& call) { call.send(techniques.idsBody()); });
    router.addQuick("GET", "/api/techniques/graph",
                    [&techniques](Call& call) { call.send(techniques.graphBody()); });
    router.addQuick("GET", "/api/techniques/:id", [&techniques](Call& call) {
        const auto& key = call.param("id");
        // A non-numeric key never reaches the lookup, so "abc" and an unknown number both end in
        // the same 404.
        const std::string* body = isNumber(key) ? techniques.recordBody(std::stoll(key)) : nullptr;
        if (body == nullptr) throw ApiError::notFound("Technique not found.");
        call.send(*body);
    });
}

void CatalogueRoutes::installPsych(Router& router, domain::Catalogue& catalogue) {
    auto& psych = catalogue.psych;
    router.add("GET", "/api/psych-cards/search", [&psych](Call& call) {
        QueryReader reader(call);
        auto query = reader.psychQuery();
        call.send(psych.searchBody(query, reader.paging()));
    });
    router.add("POST", "/api/psych-cards/by-ids", [&psych](Call& call) {
        call.send(psych.byIdsBody(call.body().integers("ids", 1000)));
    });
    // A number names one card; anything else names an area of the Sea.
    router.add("GET", "/api/psych-cards/:key", [&psych](Call& call) {
        const auto& key = call.param("key");
        // The same key is looked up one of two ways: "42" looks up card 42, while "Shallows"
        // becomes "shallows" and is looked up as an area. "042" still counts as a number.
        const std::string* body = isNumber(key) ? psych.recordBody(std::stoll(key))
                                                : psych.areaBody(domain::Text::lowerAscii(key));
        if (body == nullptr) {
            // isNumber is tested again here only to choose which 404 message fits the kind of key
            // that was tried.
            throw ApiError::notFound(isNumber(key) ? "Psychology card not found."
                                                   : "No such area.");
        }
        call.send(*body);
    });
}

void CatalogueRoutes::installLibrary(Router& router, domain::Catalogue& catalogue) {
    router.addQuick("GET", "/api/quillory",
                    [&catalogue](Call& call) { call.send(catalogue.techniques.atlasBody()); });
    router.addQuick("GET", "/api/quillory/:stage", [&catalogue](Call& call) {
        // The stage is lowercased before lookup, so "/api/quillory/Draft" and "/draft" give the
        // same answer.
        const auto* body =
            catalogue.techniques.stageBody(domain::Text::lowerAscii(call.param("stage")));
        if (body == nullptr) throw ApiError::notFound("No such stage.");
        call.send(*body);
    });
    router.add("GET", "/api/archive/meta",
               [&catalogue](Call& call) { call.send(catalogue.archiveMetaBody()); });
    router.add("GET", "/api/clinic",
               [&catalogue](Call& call) { call.send(catalogue.clinic.listBody()); });
    router.add("GET", "/api/clinic/:key", [&catalogue](Call& call) {
        // Unlike stages and areas, the clinic key is passed as written, with no lowercasing.
        auto body = catalogue.clinic.prescriptionBody(call.param("key"));
        if (!body) throw ApiError::notFound("Clinic problem not found.");
        call.send(*body);
    });
    router.addQuick("GET", "/api/help",
                    [&catalogue](Call& call) { call.send(catalogue.help.sectionsBody()); });
    router.addQuick("GET", "/api/help/:id", [&catalogue](Call& call) {
        auto body = catalogue.help.articleBody(call.param("id"));
        if (!body) throw ApiError::notFound("Help article not found.");
        call.send(*body);
    });
}

}  // namespace qc::http
