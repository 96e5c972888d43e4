// pthread-based worker with an explicit stack size (std::thread cannot set one).
#include "app/LargeStack.h"

#include <pthread.h>

#include <exception>

namespace quillory {
namespace {

// Lives on the caller's stack and is shared with the worker; it stays valid because
// runOnLargeStack joins before returning.
struct Job {
    const std::function<void()>* work;
    std::exception_ptr error;
};

void* runJob(void* raw) {
    auto* job = static_cast<Job*>(raw);
    try {
        (*job->work)();
    } catch (...) {
        // The exception is stored, not let out of the thread function, so the caller can rethrow
        // it after the join.
        job->error = std::current_exception();
    }
    return nullptr;
}

}  // namespace

bool runOnLargeStack(std::size_t stackBytes, const std::function<void()>& work) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    Job job{&work, nullptr};
    pthread_t thread;
    // Short-circuit: the thread is only created once the size is accepted; a size the system
    // rejects (e.g. below its minimum) returns false without running `work`.
    const bool started = pthread_attr_setstacksize(&attr, stackBytes) == 0 &&
                         pthread_create(&thread, &attr, &runJob, &job) == 0;
    // Destroying the attributes after creation does not affect the thread already started, so both
    // paths release them.
    pthread_attr_destroy(&attr);
    if (!started) return false;
    pthread_join(thread, nullptr);
    if (job.error) std::rethrow_exception(job.error);
    return true;
}

}  // namespace quillory
