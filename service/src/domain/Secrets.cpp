// Interactive Argon2id limits: strong enough for passwords, quick enough for a sign-in.
#include "domain/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace qc::domain {

namespace {
// The buffer is one byte longer than the hex digits because sodium_bin2hex ends its output with a
// NUL; pop_back drops that byte, so 32 input bytes give exactly 64 characters.
std::string toHex(const unsigned char* bytes, std::size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}
}  // namespace

void Secrets::initialise() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

// crypto_pwhash_str writes a NUL-terminated string that carries the algorithm, both limits and a
// fresh random salt, so hashing one password twice gives two different strings. Building the
// result from out.data() stops at that NUL.
std::string Secrets::hashPassword(std::string_view password) {
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), password.data(), password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("password hashing ran out of memory");
    }
    return std::string(out.data());
}

// The limits and salt are read back out of the stored hash, so hashes made under other limits
// still verify. Any nonzero result, including a malformed hash string, gives false rather than an
// exception.
bool Secrets::verifyPassword(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Secrets::newToken() {
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes.data(), bytes.size());
}

std::string Secrets::tokenDigest(std::string_view token) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size());
    return toHex(digest.data(), digest.size());
}

std::string Secrets::digestBase64(std::string_view text) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size());
    // sodium_base64_ENCODED_LEN counts the terminating NUL. For a 32-byte digest in the padded
    // variant that is 45 bytes: 44 base64 characters and the NUL, which the resize at the first
    // NUL cuts off.
    std::string out(sodium_base64_ENCODED_LEN(digest.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), digest.data(), digest.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.find('\0'));
    return out;
}

}  // namespace qc::domain
