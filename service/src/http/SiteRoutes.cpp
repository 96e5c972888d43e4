// Visits keep the page path only, plus the user when the report came with a session.
#include "http/SiteRoutes.h"

#include "domain/ApiError.h"

namespace qc::http {

using nlohmann::json;

void SiteRoutes::install(Router& router, const std::string& version, const std::string& downloadUrl,
                         domain::AuthService& auth, domain::VisitLog& visits) {
    // The body is serialised once at install, so the quick route only copies a string per request.
    std::string versionBody = json{{"version", version}, {"downloadUrl", downloadUrl}}.dump();
    router.addQuick("GET", "/api/version", [versionBody](Call& call) { call.send(versionBody); });

    router.add("POST", "/api/track-visit", [&auth, &visits](Call& call) {
        auto page = call.body().text("page");
        // An empty page, one over 2048 bytes, or one not starting with "/" is refused before
        // storage is touched.
        if (page.empty() || page.size() > 2048 || page[0] != '/') {
            throw domain::ApiError::badRequest("page must be a path starting with \"/\".");
        }
        // A request without a valid session is still recorded, with no user id.
        auto session = auth.session(call.credentials());
        visits.record(page, session ? std::optional<std::int64_t>(session->user.id) : std::nullopt,
                      call.clientAddress());
        call.send(json{{"success", true}});
    });
}

}  // namespace qc::http
