// A sliding window of failure times per key; old entries are swept so memory stays bounded.
#include "domain/SignInThrottle.h"

namespace qc::domain {

SignInThrottle::SignInThrottle(Limits limits) : limits_(limits) {}

std::optional<std::int64_t> SignInThrottle::waitFor(Failures& failures, std::size_t limit,
                                                    std::int64_t now) {
    while (!failures.empty() && failures.front() <= now - limits_.windowSeconds) {
        failures.pop_front();
    }
    if (failures.size() < limit) return std::nullopt;
    return failures.front() + limits_.windowSeconds - now;
}

std::optional<std::int64_t> SignInThrottle::retryAfter(const std::string& address,
                                                       const std::string& client,
                                                       std::int64_t now) {
    std::lock_guard lock(mutex_);
    std::optional<std::int64_t> wait;
    if (auto it = byAddress_.find(address); it != byAddress_.end()) {
        wait = waitFor(it->second, limits_.perAddress, now);
    }
    if (auto it = byClient_.find(client); it != byClient_.end()) {
        auto clientWait = waitFor(it->second, limits_.perClient, now);
        if (clientWait && (!wait || *clientWait > *wait)) wait = clientWait;
    }
    return wait;
}

void SignInThrottle::recordFailure(const std::string& address, const std::string& client,
                                   std::int64_t now) {
    std::lock_guard lock(mutex_);
    if (byAddress_.size() + byClient_.size() > 10000) sweep(now);
    byAddress_[address].push_back(now);
    byClient_[client].push_back(now);
}

void SignInThrottle::recordSuccess(const std::string& address) {
    std::lock_guard lock(mutex_);
    byAddress_.erase(address);
}

void SignInThrottle::sweep(std::int64_t now) {
    for (auto* map : {&byAddress_, &byClient_}) {
        for (auto it = map->begin(); it != map->end();) {
            if (it->second.empty() || it->second.back() <= now - limits_.windowSeconds) {
                it = map->erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace qc::domain
