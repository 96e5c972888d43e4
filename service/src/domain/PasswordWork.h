// Argon2id hashing and checking under a bound: each hash takes tens of megabytes and a core for
// tens of milliseconds, so only as many run at once as there are cores, a few more wait briefly,
// and the rest are told to come back (503 with Retry-After) instead of exhausting memory.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "domain/ApiError.h"

namespace qc::domain {

class PasswordWork {
  public:
    struct Limits {
        std::size_t concurrent = defaultConcurrency();
        std::size_t waiting = 2 * defaultConcurrency();
        std::chrono::milliseconds maxWait{2000};
    };

    PasswordWork() : PasswordWork(Limits{}) {}
    explicit PasswordWork(Limits limits);

    std::string hash(std::string_view password);
    bool verify(const std::string& hash, std::string_view password);

    // Runs work in a slot; throws ApiError 503 when none comes free in time.
    template <class Work>
    auto run(Work&& work) {
        Slot slot(*this);
        return work();
    }

    static std::size_t defaultConcurrency();

  private:
    class Slot {
      public:
        explicit Slot(PasswordWork& owner) : owner_(owner) { owner_.acquire(); }
        ~Slot() { owner_.release(); }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;

      private:
        PasswordWork& owner_;
    };

    void acquire();
    void release();

    Limits limits_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::size_t running_ = 0;
    std::size_t waiting_ = 0;
};

}  // namespace qc::domain
