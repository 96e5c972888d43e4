// Environment switches read by Qt Quick and by the web engine at start-up.
#include "app/RenderingMode.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

namespace quillory {
namespace {

// Any renderD* node counts as a GPU; QDir::System is needed because device nodes are not regular
// files. Other platforms are assumed to have one.
bool hasGpuRenderNode() {
#ifdef Q_OS_LINUX
    return !QDir(QStringLiteral("/dev/dri"))
                .entryList({QStringLiteral("renderD*")}, QDir::System)
                .isEmpty();
#else
    return true;
#endif
}

// Keeps the user's own flags and adds `flag` once: an existing occurrence anywhere in the string
// is left alone.
void appendChromiumFlag(const QByteArray& flag) {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains(flag)) return;
    if (!flags.isEmpty()) flags += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + flag);
}

}  // namespace

void configureRendering() {
    const QByteArray choice = qgetenv("QUILLORY_RENDERING");
    // Unset with no render node gives software; "gpu" never does; "software" always does, even
    // with a GPU present.
    const bool software = choice == "software" || (choice != "gpu" && !hasGpuRenderNode());
    if (!software) return;
    // A backend the user chose is kept.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    appendChromiumFlag("--disable-gpu");
}

}  // namespace quillory
