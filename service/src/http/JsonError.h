// The JSON error body every refusal carries, from a route or from the HTTP layer itself.
#pragma once

#include <string>

#include "http/Message.h"

namespace qc::http {

class JsonError {
  public:
    static void set(Response& response, int status, const std::string& message,
                    const std::string& code = {});
    // The layer's own refusals, which have no route to word them.
    static void set(Response& response, int status);
    static std::string messageFor(int status);
};

}  // namespace qc::http
