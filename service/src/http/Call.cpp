// The session cookie is HttpOnly (scripts never read it) and SameSite=None so the desktop app's
// own origin, which is cross-site to the service, can still send it.
#include "http/Call.h"

#include "domain/ApiError.h"
#include "http/UrlCodec.h"

namespace qc::http {

using domain::ApiError;

Call::Call(const Request& request, Response& response, std::map<std::string, std::string> params)
    : request_(request), response_(response), params_(std::move(params)) {}

// at throws std::out_of_range for a name that the matched route did not capture.
const std::string& Call::param(const std::string& name) const {
    return params_.at(name);
}

std::optional<std::string> Call::query(const std::string& key) const {
    const auto* value = findField(request_.query, key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

// Absent or empty gives nullopt, and anything else must be entirely a number within range. "12abc"
// stops stoll after 2 of its 5 characters, and a 20-digit value makes stoll throw, so both end in
// a 400.
std::optional<std::int64_t> Call::queryInteger(const std::string& key, std::int64_t min,
                                               std::int64_t max) const {
    auto raw = query(key);
    if (!raw || raw->empty()) return std::nullopt;
    std::int64_t value = 0;
    std::size_t used = 0;
    try {
        value = std::stoll(*raw, &used);
    } catch (...) {
        used = 0;
    }
    if (used != raw->size() || value < min || value > max) {
        throw ApiError::badRequest(key + " must be a whole number from " + std::to_string(min) +
                                   " to " + std::to_string(max) + ".");
    }
    return value;
}

JsonBody Call::body() const {
    return JsonBody::parse(request_.body);
}

// Returns no fields unless Content-Type starts with the form type. rfind at position 0 is a prefix
// test, so a trailing "; charset=utf-8" is still accepted.
std::map<std::string, std::string> Call::form() const {
    std::map<std::string, std::string> fields;
    auto type = request_.header("Content-Type");
    if (type.rfind("application/x-www-form-urlencoded", 0) != 0) return fields;
    // A repeated field keeps its first value, so an appended copy cannot override the form.
    for (auto& [key, value] : UrlCodec::parseQuery(request_.body)) fields.emplace(key, value);
    return fields;
}

std::string Call::header(const std::string& name) const {
    return request_.header(name);
}

bool Call::isHead() const {
    return request_.method == "HEAD";
}

// Collects every candidate token: the Bearer token first, then each cookie carrying the session
// name, in header order.
std::vector<std::string> Call::credentials() const {
    std::vector<std::string> tokens;
    auto auth = request_.header("Authorization");
    const std::string bearer = "Bearer ";
    // A bare "Bearer " with nothing after it adds no token.
    if (auth.size() > bearer.size() && auth.compare(0, bearer.size(), bearer) == 0) {
        tokens.push_back(auth.substr(bearer.size()));
    }
    auto cookies = request_.header("Cookie");
    const std::string name = std::string(kCookieName) + "=";
    std::size_t pos = 0;
    // Splits on ';' and skips leading spaces, so in "a=1; name=tok" the second part yields "tok".
    // The name must match at the part's start, so "xname=..." is not taken.
    while (pos < cookies.size()) {
        auto end = cookies.find(';', pos);
        if (end == std::string::npos) end = cookies.size();
        auto part = cookies.substr(pos, end - pos);
        auto start = part.find_first_not_of(' ');
        if (start != std::string::npos && part.compare(start, name.size(), name) == 0) {
            tokens.push_back(part.substr(start + name.size()));
        }
        pos = end + 1;
    }
    return tokens;
}

std::string Call::clientAddress() const {
    return request_.client;
}

void Call::send(const std::string& jsonText, int status) {
    response_.status = status;
    response_.setContent(jsonText, "application/json; charset=utf-8");
}

void Call::send(const nlohmann::json& value, int status) {
    // Invalid UTF-8 in any string is replaced with U+FFFD instead of making dump throw, so one bad
    // stored value cannot abort the whole answer.
    send(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), status);
}

void Call::sendHtml(const std::string& html, int status) {
    response_.status = status;
    response_.setContent(html, "text/html; charset=utf-8");
}

void Call::setHeader(const std::string& name, const std::string& value) {
    response_.setHeader(name, value);
}

void Call::setSessionCookie(const std::string& token, std::int64_t maxAgeSeconds) {
    // Max-Age is in seconds. Browsers accept SameSite=None only together with Secure.
    response_.setHeader("Set-Cookie", std::string(kCookieName) + "=" + token +
                                          "; Path=/; Max-Age=" + std::to_string(maxAgeSeconds) +
                                          "; HttpOnly; Secure; SameSite=None");
}

void Call::clearSessionCookie() {
    // An empty value with Max-Age=0 and the same Path makes the browser drop the cookie that
    // setSessionCookie set.
    response_.setHeader("Set-Cookie", std::string(kCookieName) +
                                          "=; Path=/; Max-Age=0; HttpOnly; Secure; SameSite=None");
}

}  // namespace qc::http
