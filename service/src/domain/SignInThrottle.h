// Counts events in a sliding window per (address, client) pair, per address and per client:
// failed sign-ins, registrations, mail sent.
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace qc::domain {

class SignInThrottle {
  public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    // The pair limit is the tight one: it stops one client guessing one account's password
    // without letting that client lock the account's owner out. The address cap is higher and
    // stops a guess spread over many clients; the client cap stops one client trying many
    // addresses.
    struct Limits {
        std::size_t perPair = 5;
        std::size_t perAddress = 50;
        std::size_t perClient = 20;
        std::int64_t windowSeconds = 15 * 60;
    };

    SignInThrottle() = default;
    explicit SignInThrottle(Limits limits);

    // Seconds to wait when any key is over its limit; nullopt when a try is allowed.
    std::optional<std::int64_t> retryAfter(const std::string& address, const std::string& client,
                                           std::int64_t now);
    void recordFailure(const std::string& address, const std::string& client, std::int64_t now);
    // A successful sign-in clears that client's failures on that address, nothing else.
    void recordSuccess(const std::string& address, const std::string& client);

  private:
    using Failures = std::deque<std::int64_t>;
    using Table = std::unordered_map<std::string, Failures>;
    std::optional<std::int64_t> waitFor(Table& table, const std::string& key, std::size_t limit,
                                        std::int64_t now);
    void sweep(std::int64_t now);
    static std::string pairKey(const std::string& address, const std::string& client);

    Limits limits_;
    Table byPair_;
    Table byAddress_;
    Table byClient_;
    std::mutex mutex_;
};

}  // namespace qc::domain
