// Installs the app:// handler and the scripts every interface document gets at creation:
// Qt's web channel client and the interface's runtime settings.
#include "shell/WebProfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "shell/AppScheme.h"
#include "shell/RequestGuard.h"

namespace quillory {
namespace {

// Returns a script that runs when each document is created, before the document's own scripts. It
// runs in the page's main JavaScript world, so page code sees what it defines, and only in the top
// frame, never in iframes.
QWebEngineScript documentScript(const QString& name, const QString& source) {
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

// Reads Qt's web channel client from the compiled-in resources. When the resource can't be opened
// it returns an empty string, so the script inserted below is empty rather than missing.
QString webChannelSource() {
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Turns the options into one line of JavaScript. For example, a contentBaseUrl of U becomes
// `window.__QUILLORY_CONFIG__ = Object.freeze({"contentBaseUrl":"U"});`, which leaves page code a
// settings object it cannot alter.
QString settingsSource(const WebProfileOptions& options) {
    const QJsonObject settings{{QStringLiteral("contentBaseUrl"), options.contentBaseUrl}};
    // Writing the object through QJsonDocument quotes and escapes the URL, so any value yields a
    // valid JavaScript literal.
    return QStringLiteral("window.__QUILLORY_CONFIG__ = Object.freeze(%1);")
        .arg(QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact)));
}

}  // namespace

QWebEngineProfile* createWebProfile(const AssetStore& assets, const WebProfileOptions& options,
                                    QObject* parent) {
    // A named profile keeps its storage on disk under the paths set next. Each window must be
    // built on this one profile to share its storage, guard, scheme handler and scripts.
    auto* profile = new QWebEngineProfile(QStringLiteral("quillory"), parent);
    profile->setPersistentStoragePath(options.dataDir + QStringLiteral("/WebProfile"));
    profile->setCachePath(options.dataDir + QStringLiteral("/WebCache"));
    // Session cookies are also written to disk, so they survive a restart.
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    // No page of ours reads local files: the bridge's scoped file commands are the only way in.
    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // The guard and the scheme handler are both parented to the profile and are deleted with it.
    profile->setUrlRequestInterceptor(new RequestGuard(profile));
    profile->installUrlSchemeHandler(kAppScheme,
                                     new AppSchemeHandler(assets, options.files, profile));
    // Scripts in the profile's collection reach every page created on this profile, in every
    // window.
    profile->scripts()->insert(documentScript(QStringLiteral("qwebchannel"), webChannelSource()));
    profile->scripts()->insert(
        documentScript(QStringLiteral("quillory-settings"), settingsSource(options)));
    return profile;
}

}  // namespace quillory
