// Runs a function on a short-lived worker thread with a large stack and waits for it.
#pragma once

#include <cstddef>
#include <functional>

namespace quillory {

// Returns false when the thread could not be started. Exceptions thrown by `work` are
// rethrown on the calling thread.
bool runOnLargeStack(std::size_t stackBytes, const std::function<void()>& work);

}  // namespace quillory
