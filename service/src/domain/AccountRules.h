// The rules every account field must meet, shared by registration, reset and profile changes.
#pragma once

#include <string>
#include <string_view>

namespace qc::domain {

class AccountRules {
  public:
    static constexpr std::size_t kMinPasswordLength = 10;
    static constexpr std::size_t kMaxPasswordBytes = 1024;
    static constexpr std::size_t kMaxNameLength = 100;

    // Trimmed and lower-cased; throws ApiError when it is not a plausible address.
    static std::string normaliseEmail(std::string_view raw);
    static void checkPassword(std::string_view password);
    // Trimmed; throws when longer than the limit.
    static std::string normaliseName(std::string_view raw);
};

}  // namespace qc::domain
