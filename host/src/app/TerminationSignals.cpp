// A signal handler may only write to a pipe; the event loop reads the other end.
#include "app/TerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace quillory {
namespace {

// File-scope because the handler receives no context; -1 until the pipe is created.
int wakeFds[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // One byte to wake the loop; write may be called from a handler, and the non-blocking end
    // never stalls it.
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[1], &byte, 1);
}

}  // namespace

bool onTerminationSignals(QObject* context, std::function<void()> onSignalArrived) {
    if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    // Parented to `context`, so the notifier goes when it does; the callback is moved into the
    // slot and lives with the connection.
    auto* notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [handler = std::move(onSignalArrived)] {
                         char buffer[16];
                         // Reads until the non-blocking pipe is empty, so signals arriving before
                         // the slot runs give one call.
                         while (::read(wakeFds[0], buffer, sizeof buffer) > 0) {
                         }
                         // The notifier stays enabled, so each later signal calls again;
                         // SessionEnd::begin treats a second call as a reason to stop waiting.
                         handler();
                     });
    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        if (::sigaction(signal, &action, nullptr) != 0) return false;
    }
    return true;
}

}  // namespace quillory
