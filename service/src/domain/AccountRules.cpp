// Address checks stay deliberately loose: the verification mail is the real test of an address.
#include "domain/AccountRules.h"

#include "domain/ApiError.h"
#include "domain/Text.h"

namespace qc::domain {

std::string AccountRules::normaliseEmail(std::string_view raw) {
    std::string email = Text::lowerAscii(Text::trim(raw));
    auto at = email.find('@');
    bool ok = !email.empty() && email.size() <= 254 && at != std::string::npos && at > 0 &&
              email.find('@', at + 1) == std::string::npos;
    if (ok) {
        std::string domain = email.substr(at + 1);
        auto dot = domain.find('.');
        ok = dot != std::string::npos && dot > 0 && domain.back() != '.';
    }
    // Runs even after an earlier check failed, refusing spaces, control bytes, DEL and the listed
    // punctuation anywhere in the address.
    for (unsigned char c : email) {
        if (c <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == ',' || c == ';') ok = false;
    }
    if (!ok) throw ApiError::badRequest("Please enter a valid email address.");
    return email;
}

// The minimum is counted with Text::utf8Length and the maximum in bytes, and the minimum is
// checked first.
void AccountRules::checkPassword(std::string_view password) {
    if (Text::utf8Length(password) < kMinPasswordLength) {
        throw ApiError::badRequest("Password must be at least 10 characters.");
    }
    if (password.size() > kMaxPasswordBytes) {
        throw ApiError::badRequest("Password is too long.");
    }
}

// An empty or all-space name passes and comes back empty.
std::string AccountRules::normaliseName(std::string_view raw) {
    std::string name = Text::trim(raw);
    if (Text::utf8Length(name) > kMaxNameLength) {
        throw ApiError::badRequest("Name must be 100 characters or fewer.");
    }
    return name;
}

}  // namespace qc::domain
