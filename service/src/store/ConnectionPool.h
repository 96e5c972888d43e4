// Hands each request thread its own SQLite connection, opening up to a fixed number lazily.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "store/SqliteConnection.h"

namespace qc::store {

// A Lease keeps a raw pointer to its pool, so the pool must outlive every lease it hands out.
class ConnectionPool {
  public:
    class Lease {
      public:
        Lease(ConnectionPool& pool, std::unique_ptr<SqliteConnection> connection);
        ~Lease();
        // Moving leaves the source empty, and its destructor then returns nothing; dereferencing a
        // moved-from lease is invalid.
        Lease(Lease&&) noexcept = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        SqliteConnection& operator*() { return *connection_; }
        SqliteConnection* operator->() { return connection_.get(); }

      private:
        ConnectionPool* pool_;
        std::unique_ptr<SqliteConnection> connection_;
    };

    ConnectionPool(std::string path, std::size_t maxConnections);
    Lease acquire();

  private:
    // Private, so it is reached only through a Lease's destructor.
    void release(std::unique_ptr<SqliteConnection> connection);

    std::string path_;
    std::size_t max_;
    // Counts every connection opened, whether leased or idle, plus any being opened. It drops only
    // when an open fails.
    std::size_t opened_ = 0;
    // Released connections wait here and are reused in last-in, first-out order.
    std::vector<std::unique_ptr<SqliteConnection>> idle_;
    std::mutex mutex_;
    std::condition_variable available_;
};

}  // namespace qc::store
