// Page-visit reports: a few per minute from each client, kept for a limited time.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "domain/Clock.h"
#include "domain/SignInThrottle.h"
#include "store/AccountStore.h"

namespace qc::domain {

class VisitLog {
  public:
    static constexpr std::size_t kPerClientPerMinute = 60;

    VisitLog(store::AccountStore& store, const Clock& clock, std::int64_t retentionSeconds);

    // Throws ApiError 429 when client has reported too many visits in the last minute.
    void record(const std::string& page, std::optional<std::int64_t> userId,
                const std::string& client);

  private:
    store::AccountStore& store_;
    const Clock& clock_;
    std::int64_t retentionSeconds_;
    SignInThrottle perClient_{SignInThrottle::Limits{
        SignInThrottle::kNoLimit, SignInThrottle::kNoLimit, kPerClientPerMinute, 60}};
    std::atomic<std::int64_t> nextPrune_{0};
};

}  // namespace qc::domain
