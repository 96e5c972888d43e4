// Switches read by Qt and by the web engine from the environment as they start: both functions
// must run before QApplication exists.
#pragma once

#include <QString>

namespace quillory {

// Without a GPU (no DRI render node, as in virtual machines and virtual displays) OpenGL falls
// back to an LLVM software rasteriser that is slower to start and heavier than the web engine's
// own software compositor, so the host switches Qt Quick, the X platform plugin and Chromium to
// software. QUILLORY_RENDERING=gpu or =software overrides the choice.
void configureRendering();

// The web engine refuses to run as root with its sandbox on; only then is the sandbox switched
// off. Without a sandbox the engine's zygotes (processes that exist to start sandboxed children)
// only cost start-up time, two more processes loading the whole engine before the first page can
// load, so the engine then starts its few processes directly.
void configureSandbox(bool runningAsRoot);

// The engine reports its start-up at length (its GL parameters, the missing OpenGL context of a
// machine without a GPU, the sandbox switched off) in words that read like failures though none
// is. Unless QUILLORY_LOG_VERBOSE=1, those reports are kept out of the log: Qt's engine and GL
// categories are switched off (unless the user set QT_LOGGING_RULES, which then also reaches the
// engine's processes), Chromium logs only fatal errors (unless the user's
// QTWEBENGINE_CHROMIUM_FLAGS name a --log-level), and the few uncategorised start-up notices
// are dropped. Everything else is written as before.
void configureLogging();

// Whether the quiet log drops a message of `category`: one of the engine's start-up notices.
bool isEngineStartupNotice(const char* category, const QString& message);

}  // namespace quillory
