// A signal handler may only write to a pipe; the event loop reads the other end.
#include "app/QuitOnSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace quillory {
namespace {

// File-scope because the handler gets no context; -1 until the pipe exists.
int wakeFds[2] = {-1, -1};

void onSignal(int) {
    // write is one of the few calls allowed in a signal handler; the non-blocking end drops the
    // byte instead of blocking if the pipe is full.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[1], &byte, 1);
}

}  // namespace

bool quitOnTerminationSignals(QObject* app) {
    if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    auto* notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [notifier] {
        char buffer[16];
        // Drains every byte so a burst of signals causes a single quit.
        while (::read(wakeFds[0], buffer, sizeof buffer) > 0) {
        }
        // Later signals then wake nothing; the first one already quit.
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by these signals resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        if (::sigaction(signal, &action, nullptr) != 0) return false;
    }
    return true;
}

}  // namespace quillory
