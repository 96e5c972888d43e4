// Cross-origin rules: only the configured origins, matched exactly, may call with credentials.
#pragma once

#include <string>
#include <vector>

#include "http/Message.h"

namespace qc::http {

class Cors {
  public:
    explicit Cors(std::vector<std::string> allowedOrigins);

    // Adds the CORS headers for an allowed origin. Answers preflights and refuses state-changing
    // calls from other origins; returns true when it has answered the request itself.
    bool handle(const Request& request, Response& response) const;

  private:
    bool allowed(const std::string& origin) const;
    std::vector<std::string> origins_;
};

}  // namespace qc::http
