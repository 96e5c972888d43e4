// Ends the event loop cleanly on SIGTERM, SIGINT or SIGHUP, so that window state is saved when
// the session logs out or a terminal closes.
#pragma once

#include <QObject>

namespace quillory {

// Installs the handlers; `app` quits on the first signal. Returns false when it cannot.
bool quitOnTerminationSignals(QObject* app);

}  // namespace quillory
