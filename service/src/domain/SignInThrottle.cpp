// A sliding window of failure times per key; old entries are swept so memory stays bounded.
#include "domain/SignInThrottle.h"

namespace qc::domain {

SignInThrottle::SignInThrottle(Limits limits) : limits_(limits) {}

std::string SignInThrottle::pairKey(const std::string& address, const std::string& client) {
    // A line break cannot occur in a normalised address, so pairs cannot collide.
    return address + '\n' + client;
}

// Failures at or before now minus the window are dropped for good as a side effect. With a window
// of 900, a limit of 5, failures at 100, 200, 300, 400 and 500 and now at 600, nothing is dropped,
// and the wait is 100 + 900 - 600 = 400. At now 1000 the failure at 100 drops out, leaving 4, so a
// try is allowed.
std::optional<std::int64_t> SignInThrottle::waitFor(Table& table, const std::string& key,
                                                    std::size_t limit, std::int64_t now) {
    if (limit == kNoLimit) return std::nullopt;
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    auto& failures = it->second;
    while (!failures.empty() && failures.front() <= now - limits_.windowSeconds) {
        failures.pop_front();
    }
    if (failures.size() < limit) return std::nullopt;
    // The window reopens when the oldest failure that keeps the count at the limit drops out.
    return failures[failures.size() - limit] + limits_.windowSeconds - now;
}

// The three waits are computed under one lock, and the longest one wins, so a caller waits until
// every table allows a try. A table with no entry for its key gives no wait.
std::optional<std::int64_t> SignInThrottle::retryAfter(const std::string& address,
                                                       const std::string& client,
                                                       std::int64_t now) {
    std::lock_guard lock(mutex_);
    std::optional<std::int64_t> wait;
    for (auto candidate : {waitFor(byPair_, pairKey(address, client), limits_.perPair, now),
                           waitFor(byAddress_, address, limits_.perAddress, now),
                           waitFor(byClient_, client, limits_.perClient, now)}) {
        if (candidate && (!wait || *candidate > *wait)) wait = candidate;
    }
    return wait;
}

void SignInThrottle::recordFailure(const std::string& address, const std::string& client,
                                   std::int64_t now) {
    std::lock_guard lock(mutex_);
    // The sweep runs only once the tables together hold more than 30000 keys, so ordinary failures
    // pay for a push and nothing more.
    if (byPair_.size() + byAddress_.size() + byClient_.size() > 30000) sweep(now);
    // A table whose limit is kNoLimit never gets entries, and its waitFor returns early.
    if (limits_.perPair != kNoLimit) byPair_[pairKey(address, client)].push_back(now);
    if (limits_.perAddress != kNoLimit) byAddress_[address].push_back(now);
    if (limits_.perClient != kNoLimit) byClient_[client].push_back(now);
}

// Only the pair entry is erased; the failures already counted for the address and for the client
// stay in the window.
void SignInThrottle::recordSuccess(const std::string& address, const std::string& client) {
    std::lock_guard lock(mutex_);
    byPair_.erase(pairKey(address, client));
}

void SignInThrottle::sweep(std::int64_t now) {
    for (auto* table : {&byPair_, &byAddress_, &byClient_}) {
        for (auto it = table->begin(); it != table->end();) {
            // back() is the most recently pushed time. When even that is outside the window,
            // waitFor would drop every entry anyway, so the whole key is removed.
            if (it->second.empty() || it->second.back() <= now - limits_.windowSeconds) {
                it = table->erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace qc::domain
