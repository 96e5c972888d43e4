// AccountStore on SQLite: every statement is fixed text with bound parameters.
#pragma once

#include "store/AccountStore.h"
#include "store/ConnectionPool.h"

namespace qc::store {

// Account, session, one-time token and visit storage behind the AccountStore interface; its only
// member is the pool reference, so no connection is kept between calls.
class SqliteAccountStore : public AccountStore {
  public:
    // Keeps only a reference, so the pool must outlive this store.
    explicit SqliteAccountStore(ConnectionPool& pool);

    // The first token is handed over together with the new user rather than through a separate
    // issueToken call.
    std::optional<std::int64_t> createUser(const std::string& email, const std::string& name,
                                           const std::string& passwordHash, std::int64_t now,
                                           const NewToken& firstToken) override;
    std::optional<UserRecord> userByEmail(const std::string& email) override;
    std::optional<UserRecord> userById(std::int64_t id) override;
    void setName(std::int64_t userId, const std::string& name) override;
    void replacePassword(std::int64_t userId, const std::string& hash,
                         const std::string& keepSessionHash) override;
    void markEmailVerified(std::int64_t userId) override;
    void deleteUser(std::int64_t userId) override;

    void createSession(const std::string& tokenHash, std::int64_t userId, std::int64_t now,
                       std::int64_t expiresAt) override;
    // The caller passes the current time in, so the caller's clock, not this store's, decides
    // whether a session has expired.
    std::optional<std::int64_t> sessionUser(const std::string& tokenHash,
                                            std::int64_t now) override;
    void pruneVisits(std::int64_t before) override;
    void deleteSession(const std::string& tokenHash) override;

    void issueToken(const std::string& kind, const std::string& tokenHash, std::int64_t userId,
                    std::int64_t now, std::int64_t expiresAt) override;
    std::optional<OneTimeToken> findToken(const std::string& kind,
                                          const std::string& tokenHash) override;
    // Reports through its result whether a token was consumed, judged against the caller's clock
    // passed in as now.
    bool consumeToken(const std::string& kind, const std::string& tokenHash,
                      std::int64_t now) override;

    void recordVisit(const std::string& page, std::optional<std::int64_t> userId,
                     std::int64_t now) override;

  private:
    // Reads one user from a statement the caller has already prepared and bound.
    std::optional<UserRecord> readUser(Statement& q);
    // Static and given a connection rather than the pool, so it writes on whichever connection the
    // caller already holds, including one inside an open transaction.
    static void insertToken(SqliteConnection& db, const std::string& kind,
                            const std::string& tokenHash, std::int64_t userId, std::int64_t now,
                            std::int64_t expiresAt);

    ConnectionPool& pool_;
};

}  // namespace qc::store
