// A prepared statement borrowed from a connection's cache; reset on destruction so it can be
// reused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qc::store {

class Statement {
  public:
    Statement(sqlite3* db, sqlite3_stmt* stmt);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    // Parameters are 1-based, as in SQL text "?1", "?2"…
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view value);
    Statement& bindNull(int index);
    Statement& bind(int index, const std::optional<std::string>& value);
    Statement& bind(int index, const std::optional<std::int64_t>& value);

    // Advances one row; false when the statement is done.
    bool step();
    // Runs to completion, ignoring rows.
    void run();

    std::int64_t integer(int column) const;
    std::string text(int column) const;

  private:
    void check(int rc, const char* what) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

}  // namespace qc::store
