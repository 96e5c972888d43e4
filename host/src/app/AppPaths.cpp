// Resolves the directories without creating them: they are made on first write.
#include "app/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace quillory {
namespace {

QString underBase(QStandardPaths::StandardLocation location, const QString& identifier) {
    // GenericConfig/GenericData honour XDG_CONFIG_HOME and XDG_DATA_HOME on Linux.
    const QString base = QStandardPaths::writableLocation(location);
    if (base.isEmpty()) return {};
    return QDir::cleanPath(base + QLatin1Char('/') + identifier);
}

}  // namespace

AppPaths AppPaths::forIdentifier(const QString& identifier) {
    AppPaths paths;
    paths.configDir = underBase(QStandardPaths::GenericConfigLocation, identifier);
    paths.dataDir = underBase(QStandardPaths::GenericDataLocation, identifier);
    return paths;
}

}  // namespace quillory
