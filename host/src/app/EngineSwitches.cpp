// Environment switches read by Qt and by the web engine at start-up.
#include "app/EngineSwitches.h"

#include <QByteArray>
#include <QDir>
#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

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

QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg &&
        isEngineStartupNotice(context.category, message)) {
        return;
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace

bool isEngineStartupNotice(const char* category, const QString& message) {
    if (category && std::strcmp(category, "default") != 0) return false;
    // Printed by Qt and its engine without a category of their own.
    static const QStringList notices = {
        QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"),
        QStringLiteral("QXcbIntegration: Cannot create platform OpenGL context"),
        QStringLiteral("Sandboxing disabled by user."),
        QStringLiteral("No suitable graphics backend found"),
    };
    for (const QString& notice : notices) {
        if (message.startsWith(notice)) return true;
    }
    return false;
}

void configureLogging() {
    if (qEnvironmentVariableIntValue("QUILLORY_LOG_VERBOSE") == 1) return;
    // Set in the environment, the rules reach the engine's own processes too; this process may
    // have read its environment's rules already, so they are also set here.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        const QByteArray rules = "qt.webengine*=false;qt.qpa.gl=false";
        qputenv("QT_LOGGING_RULES", rules);
        QLoggingCategory::setFilterRules(QString::fromLatin1(rules).replace(u';', u'\n'));
    }
    if (!qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--log-level")) {
        appendChromiumFlag("--log-level=3");
    }
    const QtMessageHandler previous = qInstallMessageHandler(quietHandler);
    if (previous != quietHandler) previousHandler = previous;
}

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
