// A trailing slash is ignored so "/api/techniques/" and "/api/techniques" are one resource.
#include "http/Router.h"

namespace qc::http {

// The last flag marks the route as a page; quick stays false.
void Router::add(const std::string& method, const std::string& pattern, Handler handler) {
    routes_.push_back({method, split(pattern), std::move(handler), false});
}

void Router::addPage(const std::string& method, const std::string& pattern, Handler handler) {
    routes_.push_back({method, split(pattern), std::move(handler), true});
}

// The fifth field sets quick, so a quick route is never a page.
void Router::addQuick(const std::string& method, const std::string& pattern, Handler handler) {
    routes_.push_back({method, split(pattern), std::move(handler), false, true});
}

// Starts at index 1 to skip the leading "/". "/api/techniques/" gives "api", "techniques", "" and
// the trailing empty segment is dropped. "/" gives no segments. An empty segment in the middle, as
// in "/a//b", is kept.
std::vector<std::string> Router::split(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t pos = 1;
    while (pos <= path.size()) {
        auto end = path.find('/', pos);
        if (end == std::string::npos) end = path.size();
        segments.push_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    if (!segments.empty() && segments.back().empty()) segments.pop_back();
    return segments;
}

// A ':' segment needs a non-empty value, so "/api/x/" cannot bind ":id" to nothing. A null params
// only tests the match.
bool Router::matches(const Route& route, const std::vector<std::string>& segments,
                     std::map<std::string, std::string>* params) {
    if (route.segments.size() != segments.size()) return false;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& expected = route.segments[i];
        if (!expected.empty() && expected[0] == ':') {
            if (segments[i].empty()) return false;
            if (params != nullptr) (*params)[expected.substr(1)] = segments[i];
        } else if (expected != segments[i]) {
            return false;
        }
    }
    return true;
}

// Every route is checked, even after a handler is found. This lets allowed list each method of the
// path for a 405, and page be true when any route on the path is a page. Among routes with the
// same method, the first one added wins.
Router::Match Router::match(const std::string& method, const std::string& path) const {
    Match result;
    // A target without a leading "/" gives an empty Match with pathKnown false.
    if (path.empty() || path[0] != '/') return result;
    auto segments = split(path);
    // HEAD is answered by the GET route.
    const std::string& wanted = method == "HEAD" ? std::string("GET") : method;
    for (const auto& route : routes_) {
        if (!matches(route, segments, nullptr)) continue;
        result.pathKnown = true;
        result.page = result.page || route.page;
        if (result.allowed.find(route.method) == std::string::npos) {
            result.allowed += (result.allowed.empty() ? "" : ", ") + route.method;
        }
        if (result.handler == nullptr && route.method == wanted) {
            // Captures are filled only for the chosen route, so params from other routes of the
            // same shape never mix in.
            matches(route, segments, &result.params);
            result.handler = &route.handler;
            result.quick = route.quick;
        }
    }
    return result;
}

}  // namespace qc::http
