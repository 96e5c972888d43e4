// Old visits are pruned at most once an hour, by whichever report comes first after the hour.
#include "domain/VisitLog.h"

#include "domain/ApiError.h"

namespace qc::domain {

namespace {
constexpr std::int64_t kPruneEverySeconds = 3600;
}

VisitLog::VisitLog(store::AccountStore& store, const Clock& clock, std::int64_t retentionSeconds)
    : store_(store), clock_(clock), retentionSeconds_(retentionSeconds) {}

void VisitLog::record(const std::string& page, std::optional<std::int64_t> userId,
                      const std::string& client) {
    auto now = clock_.now();
    if (auto wait = perClient_.retryAfter("", client, now)) {
        throw ApiError(429, "Too many visit reports. Please slow down.", "RATE_LIMITED", *wait);
    }
    perClient_.recordFailure("", client, now);
    store_.recordVisit(page, userId, now);
    auto due = nextPrune_.load();
    if (now >= due && nextPrune_.compare_exchange_strong(due, now + kPruneEverySeconds)) {
        store_.pruneVisits(now - retentionSeconds_);
    }
}

}  // namespace qc::domain
