// Waiters are woken one at a time as slots free; a waiter that times out leaves the queue at once.
#include "domain/PasswordWork.h"

#include <algorithm>
#include <thread>

#include "domain/Secrets.h"

namespace qc::domain {

namespace {
ApiError busy() {
    return ApiError(503, "The service is busy. Please try again in a moment.", "BUSY", 1);
}
}  // namespace

PasswordWork::PasswordWork(Limits limits) : limits_(limits) {
    // A concurrency of 0 is raised to 1, since with no slots every caller would wait and then be
    // refused.
    limits_.concurrent = std::max<std::size_t>(1, limits_.concurrent);
}

std::size_t PasswordWork::defaultConcurrency() {
    // hardware_concurrency may report 0 when the core count is unknown, and that case becomes 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

void PasswordWork::acquire() {
    std::unique_lock lock(mutex_);
    // A free slot is taken at once, without waiting.
    if (running_ < limits_.concurrent) {
        ++running_;
        return;
    }
    // When waiting_ has already reached the cap, the caller is refused straight away rather than
    // added to the queue.
    if (waiting_ >= limits_.waiting) throw busy();
    ++waiting_;
    // The predicate guards against spurious wakeups, and freed is false only when maxWait passed
    // without a slot coming free.
    bool freed =
        freed_.wait_for(lock, limits_.maxWait, [this] { return running_ < limits_.concurrent; });
    // The waiter is removed from the count on both outcomes, before deciding whether to refuse.
    --waiting_;
    if (!freed) throw busy();
    ++running_;
}

void PasswordWork::release() {
    {
        std::lock_guard lock(mutex_);
        // The lock is dropped before notify_one, so the waiter it wakes can take the mutex at
        // once; one freed slot wakes one waiter.
        --running_;
    }
    freed_.notify_one();
}

std::string PasswordWork::hash(std::string_view password) {
    // run calls the lambda before returning, so capturing password by reference is valid for the
    // whole hash.
    return run([&] { return Secrets::hashPassword(password); });
}

bool PasswordWork::verify(const std::string& hash, std::string_view password) {
    return run([&] { return Secrets::verifyPassword(hash, password); });
}

}  // namespace qc::domain
