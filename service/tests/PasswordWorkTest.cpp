// The bound on concurrent password hashing: never more at once than allowed, a short wait, then
// 503.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "domain/PasswordWork.h"

namespace qc::test {
namespace {

using namespace std::chrono_literals;
using domain::PasswordWork;

struct Outcome {
    int done = 0;
    int refused = 0;
    int mostAtOnce = 0;
};

// Starts `callers` threads together, each running work that takes `each`.
Outcome crowd(PasswordWork& work, int callers, std::chrono::milliseconds each) {
    std::atomic<int> running{0}, most{0}, done{0}, refused{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < callers; ++i) {
        threads.emplace_back([&] {
            try {
                work.run([&] {
                    int now = ++running;
                    int seen = most.load();
                    while (now > seen && !most.compare_exchange_weak(seen, now)) {
                    }
                    std::this_thread::sleep_for(each);
                    --running;
                    return 0;
                });
                ++done;
            } catch (const domain::ApiError& e) {
                EXPECT_EQ(e.status(), 503);
                EXPECT_TRUE(e.retryAfter().has_value());
                ++refused;
            }
        });
    }
    for (auto& t : threads) t.join();
    return {done.load(), refused.load(), most.load()};
}

TEST(PasswordWorkTest, BoundsConcurrencyQueuesBrieflyAndRefusesTheRest) {
    struct Case {
        const char* name;
        PasswordWork::Limits limits;
        int callers;
        std::chrono::milliseconds each;
        int done;
        int refused;
    };
    const Case cases[] = {
        // Two run, one waits its turn, the other five are refused at once. The work is long so
        // that a thread started late on a busy machine still finds the slots taken.
        {"short queue", {2, 1, 3000ms}, 8, 1000ms, 3, 5},
        // Everyone fits in the queue and the wait is long enough for all.
        {"queue that drains", {1, 3, 5000ms}, 4, 50ms, 4, 0},
        // The waiter gives up before the slot frees.
        {"wait that expires", {1, 1, 50ms}, 2, 1000ms, 1, 1},
    };
    for (const auto& c : cases) {
        PasswordWork work(c.limits);
        auto outcome = crowd(work, c.callers, c.each);
        EXPECT_LE(outcome.mostAtOnce, static_cast<int>(c.limits.concurrent)) << c.name;
        EXPECT_EQ(outcome.done, c.done) << c.name;
        EXPECT_EQ(outcome.refused, c.refused) << c.name;
    }
}

TEST(PasswordWorkTest, HashesAndVerifiesThroughTheBound) {
    PasswordWork work({1, 0, 0ms});
    auto hash = work.hash("a long enough password");
    EXPECT_TRUE(work.verify(hash, "a long enough password"));
    EXPECT_FALSE(work.verify(hash, "another password"));
}

}  // namespace
}  // namespace qc::test
