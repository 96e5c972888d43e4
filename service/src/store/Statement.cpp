// Binding, stepping and reading columns of a cached SQLite statement.
#include "store/Statement.h"

#include <sqlite3.h>

#include "store/StoreError.h"

namespace qc::store {

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}

// Resets and clears bindings rather than finalizing: the statement belongs to the connection's
// cache, and the next prepare of the same SQL gets it back with every parameter NULL.
Statement::~Statement() {
    if (stmt_ != nullptr) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

// The moved-from object is left with a null statement, so its destructor does not reset the one it
// handed over.
Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) {
    other.stmt_ = nullptr;
}

void Statement::check(int rc, const char* what) const {
    if (rc != SQLITE_OK) {
        throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db_));
    }
}

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may point at a temporary that dies
    // before step runs.
    check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                            SQLITE_TRANSIENT),
          "bind");
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(sqlite3_bind_null(stmt_, index), "bind");
    return *this;
}

// An empty optional binds NULL, which the store's "IS NULL OR" conditions read as no filter.
Statement& Statement::bind(int index, const std::optional<std::string>& value) {
    return value ? bind(index, std::string_view(*value)) : bindNull(index);
}

Statement& Statement::bind(int index, const std::optional<std::int64_t>& value) {
    return value ? bind(index, *value) : bindNull(index);
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Any result other than a row or done, such as a constraint failure, becomes a StoreError.
    throw StoreError(std::string("step: ") + sqlite3_errmsg(db_));
}

void Statement::run() {
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::text(int column) const {
    const unsigned char* p = sqlite3_column_text(stmt_, column);
    // A NULL column comes back from SQLite as a null pointer and is read as an empty string.
    if (p == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(p),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

}  // namespace qc::store
