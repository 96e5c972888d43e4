// What the account side of the service needs from storage; SQLite implements it by default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qc::store {

struct UserRecord {
    std::int64_t id = 0;
    std::string email;
    std::string name;
    std::string passwordHash;
    bool emailVerified = false;
    std::int64_t createdAt = 0;  // seconds since the epoch
};

struct OneTimeToken {
    std::int64_t userId = 0;
    std::int64_t expiresAt = 0;
    bool used = false;
};

class AccountStore {
  public:
    virtual ~AccountStore() = default;

    // Returns nullopt when the address is already taken.
    virtual std::optional<std::int64_t> createUser(const std::string& email,
                                                   const std::string& name,
                                                   const std::string& passwordHash,
                                                   std::int64_t now) = 0;
    virtual std::optional<UserRecord> userByEmail(const std::string& email) = 0;
    virtual std::optional<UserRecord> userById(std::int64_t id) = 0;
    virtual void setName(std::int64_t userId, const std::string& name) = 0;
    virtual void setPasswordHash(std::int64_t userId, const std::string& hash) = 0;
    virtual void markEmailVerified(std::int64_t userId) = 0;
    // Removes the user with every session and token that belonged to them.
    virtual void deleteUser(std::int64_t userId) = 0;

    virtual void createSession(const std::string& tokenHash, std::int64_t userId, std::int64_t now,
                               std::int64_t expiresAt) = 0;
    // The user of an unexpired session, if any.
    virtual std::optional<std::int64_t> sessionUser(const std::string& tokenHash,
                                                    std::int64_t now) = 0;
    virtual void deleteSession(const std::string& tokenHash) = 0;
    virtual void deleteSessionsOf(std::int64_t userId, const std::string& exceptTokenHash) = 0;

    // kind is "verify-email" or "reset-password"; issuing one replaces the user's unused ones.
    virtual void issueToken(const std::string& kind, const std::string& tokenHash,
                            std::int64_t userId, std::int64_t now, std::int64_t expiresAt) = 0;
    virtual std::optional<OneTimeToken> findToken(const std::string& kind,
                                                  const std::string& tokenHash) = 0;
    // Marks the token used; false when another request used it first.
    virtual bool consumeToken(const std::string& kind, const std::string& tokenHash,
                              std::int64_t now) = 0;

    virtual void recordVisit(const std::string& page, std::optional<std::int64_t> userId,
                             std::int64_t now) = 0;
};

}  // namespace qc::store
