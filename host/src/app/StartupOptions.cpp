// Options take "--name=value" or "--name value"; "--" ends them; unknown options are ignored
// so that Qt's and Chromium's own flags pass through.
#include "app/StartupOptions.h"

namespace quillory {
namespace {

bool takeValue(const QStringList& args, qsizetype& i, const QString& name,
               std::optional<QString>& out) {
    const QString& arg = args[i];
    const QString prefix = name + QLatin1Char('=');
    if (arg.startsWith(prefix)) {
        // "--name=" sets an empty string, which still counts as given; a repeated option keeps the
        // last value.
        out = arg.mid(prefix.size());
        return true;
    }
    if (arg == name && i + 1 < args.size()) {
        out = args[++i];
        return true;
    }
    return false;
}

}  // namespace

StartupOptions StartupOptions::parse(const QStringList& arguments) {
    StartupOptions options;
    bool optionsEnded = false;
    // Starts at 1 to skip the program name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // After "--" even arguments starting with '-' are files.
        if (optionsEnded) {
            options.files << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (takeValue(arguments, i, QStringLiteral("--dialog-script"), options.dialogScript) ||
            takeValue(arguments, i, QStringLiteral("--content-url"), options.contentUrl)) {
            continue;
        }
        // An unknown option's separate value, as "bar" in "--foo bar", is not tied to it and
        // becomes a file.
        if (arg.startsWith(QLatin1Char('-'))) continue;
        options.files << arg;
    }
    return options;
}

}  // namespace quillory
