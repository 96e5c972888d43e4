// The one exception type the SQLite store throws, so callers need not know SQLite's codes.
#pragma once

#include <stdexcept>
#include <string>

namespace qc::store {

class StoreError : public std::runtime_error {
  public:
    explicit StoreError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qc::store
