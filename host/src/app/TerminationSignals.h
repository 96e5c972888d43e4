// SIGTERM, SIGINT and SIGHUP — the session logging out, Ctrl+C, a terminal closing — reach the
// event loop as a call, so the application can end the way it ends for any other reason.
#pragma once

#include <QObject>
#include <functional>

namespace quillory {

// Installs the handlers; `onSignal` runs in `context`'s thread for every signal that arrives
// (signals close together may be reported once). Returns false when they cannot be installed.
bool onTerminationSignals(QObject* context, std::function<void()> onSignal);

}  // namespace quillory
