// A refusal the user should see: an HTTP status, a message fit to show, and an optional code.
#pragma once

#include <stdexcept>
#include <string>

namespace qc::domain {

class ApiError : public std::runtime_error {
  public:
    ApiError(int status, const std::string& message, std::string code = {})
        : std::runtime_error(message), status_(status), code_(std::move(code)) {}

    int status() const { return status_; }
    const std::string& code() const { return code_; }

    static ApiError badRequest(const std::string& m) { return ApiError(400, m); }
    static ApiError unauthorized(const std::string& m) { return ApiError(401, m); }
    static ApiError notFound(const std::string& m) { return ApiError(404, m); }

  private:
    int status_;
    std::string code_;
};

}  // namespace qc::domain
