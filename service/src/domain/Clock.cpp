// The real clock, read from the system.
#include "domain/Clock.h"

#include <chrono>

namespace qc::domain {

std::int64_t Clock::now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace qc::domain
