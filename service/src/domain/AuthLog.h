// One line on standard error per account event worth auditing. Lines name the account by its id
// and the client by its network only: no address in full, no e-mail, no password, no token.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qc::domain {

class AuthLog {
  public:
    static void event(const std::string& what, std::optional<std::int64_t> userId,
                      const std::string& client);
    // "203.0.113.x" for IPv4, the first three groups for IPv6: enough to see a pattern, not to
    // name a person.
    static std::string network(const std::string& client);
};

}  // namespace qc::domain
