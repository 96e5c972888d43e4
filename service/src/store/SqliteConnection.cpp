// Opens a database with the pragmas every connection of the service needs.
#include "store/SqliteConnection.h"

#include <sqlite3.h>

#include "store/StoreError.h"

namespace qc::store {

SqliteConnection::SqliteConnection(const std::string& path) {
    int rc =
        sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open database " + path + ": " + message);
    }
    // Writers on other connections hold the lock only briefly; wait rather than fail.
    sqlite3_busy_timeout(db_, 5000);
    // Reads through a memory map avoid a system call per page on the catalogue's scans.
    // After a checkpoint the write-ahead log is cut back to 64 MiB, so one burst of writes cannot
    // leave it at its largest for good.
    exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
        "PRAGMA mmap_size = 268435456; PRAGMA journal_size_limit = 67108864;");
}

SqliteConnection::~SqliteConnection() {
    for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

Statement SqliteConnection::prepare(const std::string& sql) {
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            throw StoreError(std::string("prepare: ") + sqlite3_errmsg(db_));
        }
        it = cache_.emplace(sql, stmt).first;
    }
    return Statement(db_, it->second);
}

void SqliteConnection::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError(message);
    }
}

std::int64_t SqliteConnection::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int SqliteConnection::changes() const {
    return sqlite3_changes(db_);
}

}  // namespace qc::store
