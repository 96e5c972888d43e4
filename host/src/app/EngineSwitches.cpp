// Environment switches read by Qt and by the web engine at start-up.
#include "app/EngineSwitches.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

namespace quillory {
namespace {

bool hasGpuRenderNode() {
#ifdef Q_OS_LINUX
    return !QDir(QStringLiteral("/dev/dri"))
                .entryList({QStringLiteral("renderD*")}, QDir::System)
                .isEmpty();
#else
    return true;
#endif
}

void appendChromiumFlag(const QByteArray& flag) {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains(flag)) return;
    if (!flags.isEmpty()) flags += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + flag);
}

}  // namespace

void configureRendering() {
    const QByteArray choice = qgetenv("QUILLORY_RENDERING");
    const bool software = choice == "software" || (choice != "gpu" && !hasGpuRenderNode());
    if (!software) return;
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    // Nothing then draws through OpenGL; left on, the X platform plugin still loads GLX and the
    // LLVM rasteriser behind it (100–150 ms of start-up on a machine without a GPU).
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    appendChromiumFlag("--disable-gpu");
}

void configureSandbox(bool runningAsRoot) {
    if (runningAsRoot && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    if (qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") == 1) {
        appendChromiumFlag("--no-zygote");
    }
}

}  // namespace quillory
