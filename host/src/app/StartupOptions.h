// The command line: files to open, plus the settings a launcher or test harness may pass.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quillory {

struct StartupOptions {
    QStringList files;                    // paths or file URLs, in order
    std::optional<QString> dialogScript;  // scripted answers for the native panels (tests)
    std::optional<QString> contentUrl;    // base URL of the content service

    // `arguments` includes the program name first, as QCoreApplication::arguments() gives it.
    static StartupOptions parse(const QStringList& arguments);
};

}  // namespace quillory
