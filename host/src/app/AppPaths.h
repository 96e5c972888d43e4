// The per-user configuration and local data directories, named by the application identifier.
#pragma once

#include <QString>

namespace quillory {

struct AppPaths {
    QString configDir;  // empty when it cannot be determined
    QString dataDir;

    // XDG_CONFIG_HOME / XDG_DATA_HOME (or their defaults under $HOME) on Linux; the platform's
    // application-support locations elsewhere.
    static AppPaths forIdentifier(const QString& identifier);
};

}  // namespace quillory
