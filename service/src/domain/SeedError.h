// Raised when the seed folder breaks a rule; the message names the file, record and rule.
#pragma once

#include <stdexcept>
#include <string>

namespace qc::domain {

class SeedError : public std::runtime_error {
  public:
    explicit SeedError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qc::domain
