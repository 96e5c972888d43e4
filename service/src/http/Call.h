// One request being answered: its path parameters, query, body, credentials and the reply.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "http/JsonBody.h"
#include "http/Message.h"

namespace qc::http {

class Call {
  public:
    Call(const Request& request, Response& response, std::map<std::string, std::string> params);

    const std::string& param(const std::string& name) const;
    std::optional<std::string> query(const std::string& key) const;
    // Throws ApiError 400 when present but not an integer in [min, max].
    std::optional<std::int64_t> queryInteger(const std::string& key, std::int64_t min,
                                             std::int64_t max) const;
    JsonBody body() const;
    // The fields of an application/x-www-form-urlencoded body; empty for any other body.
    std::map<std::string, std::string> form() const;
    std::string header(const std::string& name) const;
    bool isHead() const;
    // Bearer token first, then the session cookie; either may be empty.
    std::vector<std::string> credentials() const;
    std::string clientAddress() const;

    void send(const std::string& jsonText, int status = 200);
    void send(const nlohmann::json& value, int status = 200);
    void sendHtml(const std::string& html, int status = 200);
    void setHeader(const std::string& name, const std::string& value);
    void setSessionCookie(const std::string& token, std::int64_t maxAgeSeconds);
    void clearSessionCookie();

    static constexpr const char* kCookieName = "quillory_session";

  private:
    const Request& request_;
    Response& response_;
    std::map<std::string, std::string> params_;
};

}  // namespace qc::http
