// The opener is started detached, so a slow or failing application never blocks the host.
#include "commands/Opener.h"

#include <QProcess>
#include <QUrl>

namespace quillory {

Opener::Opener(QString command) : command_(std::move(command)) {}

// An unset or empty QUILLORY_OPENER falls back to the platform's opener.
Opener Opener::fromEnvironment() {
    const QString configured = qEnvironmentVariable("QUILLORY_OPENER");
    if (!configured.isEmpty()) return Opener(configured);
#ifdef Q_OS_MACOS
    return Opener(QStringLiteral("open"));
#else
    return Opener(QStringLiteral("xdg-open"));
#endif
}

// The standard streams go to the null device, so the opener cannot wait on the host's input or
// write into the host's output.
std::optional<QString> Opener::open(const QString& target) const {
    QProcess process;
    process.setProgram(command_);
    process.setArguments({target});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    // The process is not waited for, so only a failure to start is reported; `pid` is not used
    // afterwards. When Qt gives no error text, the fallback message names the command.
    if (!process.startDetached(&pid)) {
        const QString error = process.errorString();
        return error.isEmpty() ? QStringLiteral("Could not start %1").arg(command_) : error;
    }
    return std::nullopt;
}

std::optional<QString> Opener::openFile(const QString& absolutePath) const {
    // A relative path such as "notes.txt" or "-x" is refused here and never reaches the opener.
    if (!absolutePath.startsWith(QLatin1Char('/'))) {
        return QStringLiteral("Only files given by their absolute path can be opened: %1")
            .arg(absolutePath);
    }
    return open(absolutePath);
}

std::optional<QString> Opener::openUrl(const QString& url) const {
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                              scheme != QLatin1String("mailto"))) {
        return QStringLiteral("Only web and mail links can be opened: %1").arg(url);
    }
    return open(parsed.toString(QUrl::FullyEncoded));
}

}  // namespace quillory
