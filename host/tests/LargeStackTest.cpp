// The start-up worker: runs on its own thread with the stack it was given, and hands failures back.
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>
#include <thread>

#include "app/LargeStack.h"

namespace {

TEST(LargeStack, RunsOnAWorkerWithTheRequestedStack) {
    const std::size_t requested = 8u * 1024u * 1024u;
    std::thread::id worker;
    std::size_t stackSize = 0;
    ASSERT_TRUE(quillory::runOnLargeStack(requested, [&] {
        worker = std::this_thread::get_id();
        pthread_attr_t attr;
        ASSERT_EQ(pthread_getattr_np(pthread_self(), &attr), 0);
        pthread_attr_getstacksize(&attr, &stackSize);
        pthread_attr_destroy(&attr);
    }));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_GE(stackSize, requested);
}

TEST(LargeStack, RethrowsTheWorkersFailure) {
    EXPECT_THROW(quillory::runOnLargeStack(1u << 20, [] { throw std::runtime_error("bad pack"); }),
                 std::runtime_error);
}

}  // namespace
