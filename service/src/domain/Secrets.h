// Password hashing (Argon2id) and random tokens through libsodium; nothing here keeps a secret.
#pragma once

#include <string>
#include <string_view>

namespace qc::domain {

class Secrets {
  public:
    // Must run once before any other call; throws when libsodium cannot start.
    static void initialise();
    static std::string hashPassword(std::string_view password);
    static bool verifyPassword(const std::string& hash, std::string_view password);
    // 256 random bits as 64 hex digits.
    static std::string newToken();
    // What is stored in place of a token: its SHA-256, as hex.
    static std::string tokenDigest(std::string_view token);
    // SHA-256 in standard base64, the form a Content-Security-Policy hash source takes.
    static std::string digestBase64(std::string_view text);
};

}  // namespace qc::domain
