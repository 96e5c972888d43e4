// A refusal the user should see: an HTTP status, a message fit to show, and an optional code.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace qc::domain {

class ApiError : public std::runtime_error {
  public:
    ApiError(int status, const std::string& message, std::string code = {},
             std::optional<std::int64_t> retryAfterSeconds = std::nullopt)
        : std::runtime_error(message),
          status_(status),
          code_(std::move(code)),
          retryAfter_(retryAfterSeconds) {}

    int status() const { return status_; }
    const std::string& code() const { return code_; }
    // For 429 and 503: when trying again makes sense.
    std::optional<std::int64_t> retryAfter() const { return retryAfter_; }

    static ApiError badRequest(const std::string& m) { return ApiError(400, m); }
    static ApiError unauthorized(const std::string& m) { return ApiError(401, m); }
    static ApiError notFound(const std::string& m) { return ApiError(404, m); }

  private:
    int status_;
    std::string code_;
    std::optional<std::int64_t> retryAfter_;
};

}  // namespace qc::domain
