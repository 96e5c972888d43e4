// Origins compare as exact strings: "app://quillory" is a custom scheme no URL parser normalises.
#include "http/Cors.h"

#include <algorithm>

namespace qc::http {

namespace {
void refuse(Response& response) {
    response.status = 403;
    response.setContent(
        "{\"success\":false,\"error\":\"This origin is not allowed to use the service.\"}",
        "application/json; charset=utf-8");
}
}  // namespace

Cors::Cors(std::vector<std::string> allowedOrigins) : origins_(std::move(allowedOrigins)) {}

bool Cors::allowed(const std::string& origin) const {
    return std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

bool Cors::handle(const Request& request, Response& response) const {
    bool hasOrigin = request.hasHeader("Origin");
    std::string origin = request.header("Origin");
    bool ok = hasOrigin && allowed(origin);
    if (ok) {
        response.setHeader("Access-Control-Allow-Origin", origin);
        response.setHeader("Access-Control-Allow-Credentials", "true");
    }
    if (hasOrigin) response.setHeader("Vary", "Origin");

    if (request.method == "OPTIONS") {
        if (!ok) {
            refuse(response);
            return true;
        }
        response.status = 204;
        response.setHeader("Access-Control-Allow-Methods", "GET, POST, DELETE, OPTIONS");
        response.setHeader("Access-Control-Allow-Headers", "Authorization, Content-Type");
        response.setHeader("Access-Control-Max-Age", "600");
        return true;
    }
    // A page of another origin could still send a simple POST with the cookie; refuse it here
    // rather than rely on the browser hiding the answer.
    if (hasOrigin && !ok && request.method != "GET" && request.method != "HEAD") {
        refuse(response);
        return true;
    }
    return false;
}

}  // namespace qc::http
