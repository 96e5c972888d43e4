// A request's JSON body with typed access to its fields; a wrong type is the caller's error (400).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace qc::http {

class JsonBody {
  public:
    // Throws ApiError 400 for an empty body, malformed JSON or anything but an object.
    static JsonBody parse(const std::string& body);

    std::string text(const char* key) const;
    std::optional<std::string> optionalText(const char* key) const;
    bool flag(const char* key, bool fallback) const;
    std::vector<std::int64_t> integers(const char* key, std::size_t maxCount) const;

  private:
    explicit JsonBody(nlohmann::json value);
    nlohmann::json value_;
};

}  // namespace qc::http
