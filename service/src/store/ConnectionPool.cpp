// Connection reuse keeps each connection's prepared statements warm across requests.
#include "store/ConnectionPool.h"

namespace qc::store {

ConnectionPool::Lease::Lease(ConnectionPool& pool, std::unique_ptr<SqliteConnection> connection)
    : pool_(&pool), connection_(std::move(connection)) {}

// A moved-from lease has a null connection_, so only the last owner returns the connection.
ConnectionPool::Lease::~Lease() {
    if (connection_) pool_->release(std::move(connection_));
}

// A maximum of 0 becomes 1, otherwise acquire would wait forever.
ConnectionPool::ConnectionPool(std::string path, std::size_t maxConnections)
    : path_(std::move(path)), max_(maxConnections == 0 ? 1 : maxConnections) {}

// Reuses the most recently released connection first. It opens a new one only while under max_,
// and otherwise waits for a release.
ConnectionPool::Lease ConnectionPool::acquire() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
        if (opened_ < max_) {
            // The slot is counted before unlocking, so threads opening at the same time cannot
            // exceed max_ while the slow open runs outside the lock.
            ++opened_;
            lock.unlock();
            try {
                return Lease(*this, std::make_unique<SqliteConnection>(path_));
            } catch (...) {
                // A failed open gives its slot back before the error propagates.
                lock.lock();
                --opened_;
                throw;
            }
        }
        // After waking, the loop checks again, since another thread may have taken the freed
        // connection.
        available_.wait(lock);
    }
}

void ConnectionPool::release(std::unique_ptr<SqliteConnection> connection) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(connection));
    }
    // Notifies after the lock is dropped, so the woken thread need not wait on mutex_.
    available_.notify_one();
}

}  // namespace qc::store
