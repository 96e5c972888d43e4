// The named, persistent web profile every window shares.
#pragma once

#include <QString>

#include "shell/AppScheme.h"

class QObject;
class QWebEngineProfile;

namespace quillory {

class AssetStore;

struct WebProfileOptions {
    QString dataDir;         // local storage and cookies persist under it
    QString contentBaseUrl;  // handed to the interface before its scripts run
    PageFiles files;         // served to the interface's pages
};

QWebEngineProfile* createWebProfile(const AssetStore& assets, const WebProfileOptions& options,
                                    QObject* parent);

}  // namespace quillory
