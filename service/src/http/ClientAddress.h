// Who sent a request, for throttling: the peer's address, or behind a trusted reverse proxy the
// address that proxy saw, taken from X-Forwarded-For.
#pragma once

#include <string>
#include <vector>

namespace qc::http {

class ClientAddress {
  public:
    explicit ClientAddress(const std::vector<std::string>& trustedProxies);

    // The header is believed only when the peer is a trusted proxy, and then read from the right:
    // the first address that is not itself a trusted proxy is the client. Anything a client
    // wrote further left is ignored, so it cannot pick its own identity.
    std::string resolve(const std::string& peer, const std::string& forwardedFor) const;

    // Addresses in one canonical text form ("::ffff:1.2.3.4" is "1.2.3.4"); empty when invalid.
    static std::string canonical(const std::string& text);

  private:
    bool trusted(const std::string& canonicalAddress) const;
    std::vector<std::string> trusted_;
};

}  // namespace qc::http
