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

// A one-time token to store with the user it is issued to.
struct NewToken {
    std::string kind;
    std::string tokenHash;
    std::int64_t expiresAt = 0;
};

struct OneTimeToken {
    std::int64_t userId = 0;
    std::int64_t expiresAt = 0;
    bool used = false;
};

class AccountStore {
  public:
    virtual ~AccountStore() = default;

    // Creates the user together with its first token, in one transaction, so no user exists
    // without the token that verifies it. Returns nullopt when the address is already taken.
    virtual std::optional<std::int64_t> createUser(const std::string& email,
                                                   const std::string& name,
                                                   const std::string& passwordHash,
                                                   std::int64_t now,
                                                   const NewToken& firstToken) = 0;
    virtual std::optional<UserRecord> userByEmail(const std::string& email) = 0;
    virtual std::optional<UserRecord> userById(std::int64_t id) = 0;
    virtual void setName(std::int64_t userId, const std::string& name) = 0;
    // In one transaction: the new hash, every unused one-time token voided, and every session
    // ended but keepSessionHash (empty: all of them).
    virtual void replacePassword(std::int64_t userId, const std::string& hash,
                                 const std::string& keepSessionHash) = 0;
    virtual void markEmailVerified(std::int64_t userId) = 0;
    // Removes the user with every session and token that belonged to them.
    virtual void deleteUser(std::int64_t userId) = 0;

    virtual void createSession(const std::string& tokenHash, std::int64_t userId, std::int64_t now,
                               std::int64_t expiresAt) = 0;
    // The user of an unexpired session, if any.
    virtual std::optional<std::int64_t> sessionUser(const std::string& tokenHash,
                                                    std::int64_t now) = 0;
    virtual void deleteSession(const std::string& tokenHash) = 0;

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
    // Deletes visits before the given time and gives the space back to the file system.
    virtual void pruneVisits(std::int64_t before) = 0;
};

}  // namespace qc::store
