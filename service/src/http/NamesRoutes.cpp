// An absent or empty gender means both genders.
#include "http/NamesRoutes.h"

#include "domain/ApiError.h"

namespace qc::http {

namespace {
std::optional<std::string> gender(const Call& call) {
    auto g = call.query("gender");
    // "?gender=" is folded into "no gender", the same as leaving the key out; other values pass on
    // unchecked here.
    if (g && g->empty()) return std::nullopt;
    return g;
}
}  // namespace

void NamesRoutes::install(Router& router, domain::NamesDirectory& names) {
    router.add("GET", "/api/names/letters",
               [&names](Call& call) { call.send(names.letters(gender(call))); });
    router.add("GET", "/api/names/az", [&names](Call& call) {
        auto letter = call.query("letter");
        // Only a missing key is refused; "?letter=" passes an empty string on to byLetter.
        if (!letter) throw domain::ApiError::badRequest("letter is required.");
        call.send(names.byLetter(gender(call), *letter));
    });
    router.add("GET", "/api/names/themes",
               [&names](Call& call) { call.send(names.themes(gender(call))); });
    router.add("GET", "/api/names/theme/:slug",
               [&names](Call& call) { call.send(names.theme(call.param("slug"))); });
    router.add("GET", "/api/names/search", [&names](Call& call) {
        // A missing q becomes an empty search string rather than a refusal.
        call.send(names.search(call.query("q").value_or(""), gender(call)));
    });
}

}  // namespace qc::http
