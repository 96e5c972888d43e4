// A request and its answer as the routes see them, independent of the HTTP library underneath.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qc::http {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Header names compare without regard to case; the first of repeated fields wins.
bool sameFieldName(std::string_view a, std::string_view b);
const std::string* findField(const Fields& fields, std::string_view name);

struct Request {
    std::string method;
    std::string path;  // percent-decoded, without the query
    Fields query;      // decoded, in the order sent
    Fields headers;
    std::string body;
    std::string remoteAddress;
    std::string client;  // the peer, or the client behind a trusted proxy

    bool hasHeader(std::string_view name) const { return findField(headers, name) != nullptr; }
    std::string header(std::string_view name) const;
};

struct Response {
    int status = 200;
    Fields headers;
    std::string body;

    // Replaces any field of the same name.
    void setHeader(std::string_view name, std::string value);
    void setContent(std::string content, std::string_view contentType);
};

}  // namespace qc::http
