// Source of the current time; tests substitute their own to age tokens without waiting.
#pragma once

#include <cstdint>

namespace qc::domain {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch.
    virtual std::int64_t now() const;
};

}  // namespace qc::domain
