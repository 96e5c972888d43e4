// Users, sessions, one-time tokens and visits in SQLite.
#include "store/SqliteAccountStore.h"

#include "store/Transaction.h"

namespace qc::store {

namespace {
// The trailing space lets a WHERE clause be appended. The column order must match the indices read
// in readUser.
const char* const kUserColumns =
    "SELECT id, email, name, password_hash, email_verified, created_at FROM users ";
}

SqliteAccountStore::SqliteAccountStore(ConnectionPool& pool) : pool_(pool) {}

// The user and first token share one connection and transaction, and the insert uses the
// connection's own id.
std::optional<std::int64_t> SqliteAccountStore::createUser(const std::string& email,
                                                           const std::string& name,
                                                           const std::string& passwordHash,
                                                           std::int64_t now,
                                                           const NewToken& firstToken) {
    auto db = pool_.acquire();
    Transaction tx(*db);
    auto q = db->prepare(
        "INSERT INTO users (email, name, password_hash, created_at) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT(email) DO NOTHING");
    q.bind(1, std::string_view(email))
        .bind(2, std::string_view(name))
        .bind(3, std::string_view(passwordHash))
        .bind(4, now)
        .run();
    // ON CONFLICT leaves no row for a taken email, so changes() is 0. The function returns before
    // commit and writes no token.
    if (db->changes() == 0) return std::nullopt;
    auto id = db->lastInsertId();
    insertToken(*db, firstToken.kind, firstToken.tokenHash, id, now, firstToken.expiresAt);
    tx.commit();
    return id;
}

// Reads one row only. email_verified counts as true for any nonzero value.
std::optional<UserRecord> SqliteAccountStore::readUser(Statement& q) {
    if (!q.step()) return std::nullopt;
    UserRecord user;
    user.id = q.integer(0);
    user.email = q.text(1);
    user.name = q.text(2);
    user.passwordHash = q.text(3);
    user.emailVerified = q.integer(4) != 0;
    user.createdAt = q.integer(5);
    return user;
}

std::optional<UserRecord> SqliteAccountStore::userByEmail(const std::string& email) {
    auto db = pool_.acquire();
    auto q = db->prepare(std::string(kUserColumns) + "WHERE email = ?1");
    q.bind(1, std::string_view(email));
    return readUser(q);
}

std::optional<UserRecord> SqliteAccountStore::userById(std::int64_t id) {
    auto db = pool_.acquire();
    auto q = db->prepare(std::string(kUserColumns) + "WHERE id = ?1");
    q.bind(1, id);
    return readUser(q);
}

void SqliteAccountStore::setName(std::int64_t userId, const std::string& name) {
    auto db = pool_.acquire();
    db->prepare("UPDATE users SET name = ?2 WHERE id = ?1")
        .bind(1, userId)
        .bind(2, std::string_view(name))
        .run();
}

// With an empty keepSessionHash, the <> test removes every session whose hash is non-empty.
void SqliteAccountStore::replacePassword(std::int64_t userId, const std::string& hash,
                                         const std::string& keepSessionHash) {
    auto db = pool_.acquire();
    Transaction tx(*db);
    db->prepare("UPDATE users SET password_hash = ?2 WHERE id = ?1")
        .bind(1, userId)
        .bind(2, std::string_view(hash))
        .run();
    // A reset or verify link mailed before the change must not outlive it.
    db->prepare("DELETE FROM account_tokens WHERE user_id = ?1 AND used_at IS NULL")
        .bind(1, userId)
        .run();
    db->prepare("DELETE FROM sessions WHERE user_id = ?1 AND token_hash <> ?2")
        .bind(1, userId)
        .bind(2, std::string_view(keepSessionHash))
        .run();
    tx.commit();
}

void SqliteAccountStore::markEmailVerified(std::int64_t userId) {
    auto db = pool_.acquire();
    db->prepare("UPDATE users SET email_verified = 1 WHERE id = ?1").bind(1, userId).run();
}

// Sessions and tokens are deleted before the user. Visits stay but lose their user_id, so page
// counts survive the deletion.
void SqliteAccountStore::deleteUser(std::int64_t userId) {
    auto db = pool_.acquire();
    Transaction tx(*db);
    db->prepare("DELETE FROM sessions WHERE user_id = ?1").bind(1, userId).run();
    db->prepare("DELETE FROM account_tokens WHERE user_id = ?1").bind(1, userId).run();
    db->prepare("UPDATE visits SET user_id = NULL WHERE user_id = ?1").bind(1, userId).run();
    db->prepare("DELETE FROM users WHERE id = ?1").bind(1, userId).run();
    tx.commit();
}

// The sweep uses <= now and sessionUser needs expires_at > now, so a session expiring exactly at
// now is dead in both.
void SqliteAccountStore::createSession(const std::string& tokenHash, std::int64_t userId,
                                       std::int64_t now, std::int64_t expiresAt) {
    auto db = pool_.acquire();
    // Expired sessions are swept here rather than by a timer: sign-ins are frequent enough.
    db->prepare("DELETE FROM sessions WHERE expires_at <= ?1").bind(1, now).run();
    db->prepare(
          "INSERT INTO sessions (token_hash, user_id, created_at, expires_at) VALUES (?1, ?2, ?3, "
          "?4)")
        .bind(1, std::string_view(tokenHash))
        .bind(2, userId)
        .bind(3, now)
        .bind(4, expiresAt)
        .run();
}

std::optional<std::int64_t> SqliteAccountStore::sessionUser(const std::string& tokenHash,
                                                            std::int64_t now) {
    auto db = pool_.acquire();
    auto q = db->prepare("SELECT user_id FROM sessions WHERE token_hash = ?1 AND expires_at > ?2");
    q.bind(1, std::string_view(tokenHash)).bind(2, now);
    if (!q.step()) return std::nullopt;
    return q.integer(0);
}

void SqliteAccountStore::deleteSession(const std::string& tokenHash) {
    auto db = pool_.acquire();
    db->prepare("DELETE FROM sessions WHERE token_hash = ?1")
        .bind(1, std::string_view(tokenHash))
        .run();
}

// Only unused tokens of the same kind are removed. Used tokens, and those of the other kind, stay.
void SqliteAccountStore::issueToken(const std::string& kind, const std::string& tokenHash,
                                    std::int64_t userId, std::int64_t now, std::int64_t expiresAt) {
    auto db = pool_.acquire();
    Transaction tx(*db);
    db->prepare("DELETE FROM account_tokens WHERE user_id = ?1 AND kind = ?2 AND used_at IS NULL")
        .bind(1, userId)
        .bind(2, std::string_view(kind))
        .run();
    insertToken(*db, kind, tokenHash, userId, now, expiresAt);
    tx.commit();
}

// Takes the caller's connection so the insert joins whatever transaction is open on it.
void SqliteAccountStore::insertToken(SqliteConnection& db, const std::string& kind,
                                     const std::string& tokenHash, std::int64_t userId,
                                     std::int64_t now, std::int64_t expiresAt) {
    db.prepare(
          "INSERT INTO account_tokens (token_hash, kind, user_id, created_at, expires_at) VALUES "
          "(?1, ?2, ?3, ?4, ?5)")
        .bind(1, std::string_view(tokenHash))
        .bind(2, std::string_view(kind))
        .bind(3, userId)
        .bind(4, now)
        .bind(5, expiresAt)
        .run();
}

// Expiry is not checked here; the caller compares expiresAt with the time. A used token is still
// returned, with used set.
std::optional<OneTimeToken> SqliteAccountStore::findToken(const std::string& kind,
                                                          const std::string& tokenHash) {
    auto db = pool_.acquire();
    auto q = db->prepare(
        "SELECT user_id, expires_at, used_at IS NOT NULL FROM account_tokens WHERE token_hash = ?1 "
        "AND kind = ?2");
    q.bind(1, std::string_view(tokenHash)).bind(2, std::string_view(kind));
    if (!q.step()) return std::nullopt;
    return OneTimeToken{q.integer(0), q.integer(1), q.integer(2) != 0};
}

// used_at IS NULL in the WHERE makes this a single test-and-set. Of two racing requests, only one
// sees changes() == 1. Expiry is not checked.
bool SqliteAccountStore::consumeToken(const std::string& kind, const std::string& tokenHash,
                                      std::int64_t now) {
    auto db = pool_.acquire();
    db->prepare(
          "UPDATE account_tokens SET used_at = ?3 WHERE token_hash = ?1 AND kind = ?2 AND used_at "
          "IS NULL")
        .bind(1, std::string_view(tokenHash))
        .bind(2, std::string_view(kind))
        .bind(3, now)
        .run();
    return db->changes() == 1;
}

void SqliteAccountStore::recordVisit(const std::string& page, std::optional<std::int64_t> userId,
                                     std::int64_t now) {
    auto db = pool_.acquire();
    db->prepare("INSERT INTO visits (page, user_id, visited_at) VALUES (?1, ?2, ?3)")
        .bind(1, std::string_view(page))
        .bind(2, userId)
        .bind(3, now)
        .run();
}

// The comparison is strict: a visit stamped exactly at before is kept.
void SqliteAccountStore::pruneVisits(std::int64_t before) {
    auto db = pool_.acquire();
    db->prepare("DELETE FROM visits WHERE visited_at < ?1").bind(1, before).run();
    // A passive checkpoint would leave the log at its largest; TRUNCATE resets it to nothing once
    // no reader needs it, and journal_size_limit caps what is left when one does.
    db->exec("PRAGMA wal_checkpoint(TRUNCATE);");
}

}  // namespace qc::store
