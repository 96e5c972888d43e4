// One way out, whatever started it: the quit always runs from the event loop, after the command
// that replied (or the session manager's request) has returned.
#include "app/SessionEnd.h"

#include <QEventLoop>

namespace quillory {

SessionEnd::SessionEnd(Hooks hooks, int replyTimeoutMs, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks)) {
    replyTimeout_.setSingleShot(true);
    // The page gets all of its time: a coarse timer may fire 5 % early.
    replyTimeout_.setTimerType(Qt::PreciseTimer);
    replyTimeout_.setInterval(replyTimeoutMs);
    connect(&replyTimeout_, &QTimer::timeout, this, &SessionEnd::stopWaiting);
}

void SessionEnd::begin() {
    switch (state_) {
        case State::Idle:
            state_ = State::Waiting;
            if (hooks_.notifyPage && hooks_.notifyPage()) {
                replyTimeout_.start();
            } else {
                stopWaiting();
            }
            return;
        case State::Waiting:
            // Asked again (a second signal, an impatient user): no more waiting.
            stopWaiting();
            return;
        case State::Quitting:
            return;
    }
}

void SessionEnd::beginAndWait() {
    callerWaits_ = true;
    begin();
    if (state_ == State::Waiting) {
        QEventLoop loop;
        connect(this, &SessionEnd::pageDone, &loop, &QEventLoop::quit);
        loop.exec();
    }
    callerWaits_ = false;
    queueQuit();
}

bool SessionEnd::pageReady() {
    if (state_ != State::Waiting) return false;
    stopWaiting();
    return true;
}

void SessionEnd::stopWaiting() {
    if (state_ == State::Quitting) return;
    state_ = State::Quitting;
    replyTimeout_.stop();
    emit pageDone();
    // The caller of beginAndWait quits once it has returned.
    if (!callerWaits_) queueQuit();
}

void SessionEnd::queueQuit() {
    if (quitQueued_) return;
    quitQueued_ = true;
    QTimer::singleShot(0, this, [this] { hooks_.quit(); });
}

}  // namespace quillory
