// One open SQLite database handle with its cache of prepared statements.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "store/Statement.h"

namespace qc::store {

class SqliteConnection {
  public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Prepares once per connection; later calls reuse the compiled statement.
    Statement prepare(const std::string& sql);
    // Runs fixed SQL text without parameters (schema, pragmas, transaction control).
    void exec(const std::string& sql);
    std::int64_t lastInsertId() const;
    int changes() const;

  private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

}  // namespace qc::store
