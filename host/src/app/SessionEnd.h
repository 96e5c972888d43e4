// The application's end when the session ends (a termination signal, the desktop logging out):
// the page is told and given a moment to put its work somewhere safe, then the application quits
// without asking about unsaved changes — nobody is there to answer, and a question would keep it
// running until it is killed.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace quillory {

// Raised in the main window's page when the session ends; the page answers with the
// session_end_ready command once its work is safe.
inline constexpr char kSessionEndingEvent[] = "host-session-ending";

class SessionEnd : public QObject {
    Q_OBJECT
  public:
    // How long the page has to reply: the session manager or init system that sent the signal
    // waits a few seconds before it kills, and quitting takes a little time too.
    static constexpr int kReplyTimeoutMs = 1500;

    struct Hooks {
        // Tells the page the session is ending; false when there is no page to tell (no main
        // window, or its renderer is gone), and the application then quits at once.
        std::function<bool()> notifyPage;
        // Ends the application without asking the page anything.
        std::function<void()> quit;
    };

    explicit SessionEnd(Hooks hooks, int replyTimeoutMs = kReplyTimeoutMs,
                        QObject* parent = nullptr);

    // The session is ending: tells the page, then quits once it replies or the time is up. A
    // second call while the page is being waited for quits at once.
    void begin();
    // For the session manager's request to save, which expects the work saved by the time it
    // returns: begins, and returns once the page has replied or the time is up. The quit
    // follows from the event loop after the caller has returned.
    void beginAndWait();
    // The page's reply: its work is safe. False (and nothing happens) when no session end is
    // under way.
    bool pageReady();

    bool isEnding() const { return state_ != State::Idle; }

  signals:
    void pageDone();

  private:
    enum class State { Idle, Waiting, Quitting };
    void stopWaiting();
    void queueQuit();

    Hooks hooks_;
    QTimer replyTimeout_;
    State state_ = State::Idle;
    bool callerWaits_ = false;
    bool quitQueued_ = false;
};

}  // namespace quillory
