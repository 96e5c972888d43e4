// Counts events per address and per client in a sliding window: failed sign-ins, mail sent.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace qc::domain {

class SignInThrottle {
  public:
    struct Limits {
        std::size_t perAddress = 5;
        std::size_t perClient = 20;
        std::int64_t windowSeconds = 15 * 60;
    };

    SignInThrottle() = default;
    explicit SignInThrottle(Limits limits);

    // Seconds to wait when either key is over its limit; nullopt when a try is allowed.
    std::optional<std::int64_t> retryAfter(const std::string& address, const std::string& client,
                                           std::int64_t now);
    void recordFailure(const std::string& address, const std::string& client, std::int64_t now);
    // A successful sign-in clears the address's record, not the client's.
    void recordSuccess(const std::string& address);

  private:
    using Failures = std::deque<std::int64_t>;
    std::optional<std::int64_t> waitFor(Failures& failures, std::size_t limit, std::int64_t now);
    void sweep(std::int64_t now);

    Limits limits_;
    std::unordered_map<std::string, Failures> byAddress_;
    std::unordered_map<std::string, Failures> byClient_;
    std::mutex mutex_;
};

}  // namespace qc::domain
