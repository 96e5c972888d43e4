// Start-up of the desktop host: configuration, shared state, services, the main window, the loop.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QJsonArray>
#include <QPixmap>
#include <QSessionManager>
#include <QWebEngineProfile>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/AppConfig.h"
#include "app/AppPaths.h"
#include "app/DeepLinks.h"
#include "app/EmbeddedAssets.h"
#include "app/EngineSwitches.h"
#include "app/LargeStack.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "app/StartupOptions.h"
#include "app/TerminationSignals.h"
#include "commands/CommandTable.h"
#include "commands/HostServices.h"
#include "commands/TextDecoding.h"
#include "menu/AppMenu.h"
#include "menu/ShortcutsFile.h"
#include "shell/AppScheme.h"
#include "shell/AssetStore.h"
#include "shell/HostPage.h"
#include "shell/HostWindow.h"
#include "shell/WebProfile.h"
#include "shell/WindowManager.h"
#include "shell/WindowStateFile.h"

#ifndef QUILLORY_CONTENT_URL_DEFAULT
// Used when neither --content-url nor a non-empty QUILLORY_CONTENT_URL is given.
#define QUILLORY_CONTENT_URL_DEFAULT "http://127.0.0.1:8787"
#endif

namespace {

using namespace quillory;

// The configuration and asset pack are built on a worker with this stack: 8 × 1024 × 1024 =
// 8,388,608 bytes.
constexpr std::size_t kStartupStackBytes = 8u * 1024u * 1024u;
constexpr int kStartupFailureStatus = 101;

struct StartupContext {
    AppConfig config;
    AssetStore assets;
};

// `context` is written on the worker and read only after runOnLargeStack has joined it; a thread
// that cannot start or a std::exception gives nullopt with a message.
std::optional<StartupContext> assembleContext() {
    std::optional<StartupContext> context;
    try {
        const bool ran = runOnLargeStack(kStartupStackBytes, [&context] {
            context = StartupContext{buildAppConfig(), AssetStore::fromPack(embeddedAssetPack())};
        });
        if (!ran) {
            std::fprintf(stderr, "quillory: could not start the configuration thread\n");
            return std::nullopt;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillory: failed to assemble the application context: %s\n",
                     error.what());
        return std::nullopt;
    }
    return context;
}

// Precedence: command line, then the environment variable if non-empty, then the built-in default.
QString contentBaseUrl(const StartupOptions& options) {
    if (options.contentUrl) return *options.contentUrl;
    const QString configured = qEnvironmentVariable("QUILLORY_CONTENT_URL");
    return configured.isEmpty() ? QStringLiteral(QUILLORY_CONTENT_URL_DEFAULT) : configured;
}

// The window icon comes from the same embedded files as the interface.
QIcon applicationIcon(const AssetStore& assets) {
    QIcon icon;
    for (const char* path : {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png"}) {
        const auto asset = assets.file(QString::fromLatin1(path));
        QPixmap pixmap;
        // A missing or undecodable icon is skipped, so the icon may end up with fewer sizes or
        // none.
        if (asset && pixmap.loadFromData(asset->data, "PNG")) icon.addPixmap(pixmap);
    }
    return icon;
}

// Only local file URLs pass; each path is granted to the file service before the page hears of it,
// and non-file URLs are dropped. If none remain, nothing is delivered or shown.
void deliverToMainWindow(HostServices& services, const QStringList& urls) {
    QStringList files;
    for (const QString& url : urls) {
        const QString path = DeepLinks::localPath(url);
        if (path.isEmpty()) continue;
        services.files.grant(path);
        files << url;
    }
    if (files.isEmpty()) return;
    services.deepLinks.deliver(files);
    // Null once the event loop has ended and main cleared the pointer.
    HostWindow* main = services.windows ? services.windows->find(QStringLiteral("main")) : nullptr;
    if (!main) return;
    main->dispatchEvent(QStringLiteral("host-deep-link"),
                        QJsonValue(QJsonArray::fromStringList(files)));
    main->show();
    main->raise();
    main->activateWindow();
}

}  // namespace

int main(int argc, char** argv) {
    // These three change the environment and must all run before QApplication is constructed
    // below.
    configureLogging();
    configureSandbox(geteuid() == 0);
    configureRendering();
    registerAppScheme();

    std::optional<StartupContext> context = assembleContext();
    // Fails before any Qt application object exists.
    if (!context) return kStartupFailureStatus;
    const AppConfig& config = context->config;

    // Qt needs this attribute set before the application object exists for the web engine to share
    // GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(config.productName);
    QApplication::setApplicationVersion(config.version);
    QApplication::setDesktopFileName(config.identifier);
    // The application ends when the main window closes (mainWindowClosed below), not when the last
    // window does.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(applicationIcon(context->assets));

    const StartupOptions options = StartupOptions::parse(QApplication::arguments());
    const AppPaths paths = AppPaths::forIdentifier(config.identifier);
    // Relative paths resolve against the directory the program was started in.
    const QStringList launchUrls = DeepLinks::toFileUrls(options.files, QDir::currentPath());

    SingleInstance instance(paths.dataDir);
    // Any reachable instance takes over, even with an empty list, so a bare second launch just
    // exits with 0.
    if (instance.handOver(launchUrls)) return 0;
    // If listening fails, later launches find no server and start their own instance.
    instance.listen();

    // Shared state (the planner's menu items and the shortcuts) lives in the services and is
    // in place before any window or command exists.
    HostServices services(config, paths, DialogService(options.dialogScript),
                          Opener::fromEnvironment(), launchUrls);
    // Launch files are granted before any page exists to ask for them.
    for (const QString& url : launchUrls) services.files.grant(DeepLinks::localPath(url));

    // Served as UTF-8 whatever its encoding, decoded as the bridge's reads decode it. A file that
    // cannot be read is not served: the page then reads it through the bridge, which says why.
    const PageFileReader readFile = [&services](const QString& path) -> std::optional<QByteArray> {
        // An empty path (non-file URL or no launch file) is never read.
        if (path.isEmpty()) return std::nullopt;
        const FileResult<QByteArray> read = services.files.read(path);
        if (const auto* bytes = std::get_if<QByteArray>(&read)) return textFileAsUtf8(*bytes);
        return std::nullopt;
    };
    const PageFiles pageFiles{
        [&services, readFile] {
            // value(0) gives an empty string when there are no launch URLs, so readFile returns
            // nullopt.
            return readFile(DeepLinks::localPath(services.deepLinks.launchUrls().value(0)));
        },
        readFile,
    };
    // Owned here and released only after the windows that use it (see the order after exec).
    std::unique_ptr<QWebEngineProfile> profile(createWebProfile(
        context->assets, {paths.dataDir, contentBaseUrl(options), pageFiles}, nullptr));
    // Every page's bridge runs the host commands; its outside links go to the system's opener.
    PageServices pageServices;
    pageServices.runCommand = [&services](HostWindow& caller, const QString& name,
                                          const QJsonObject& args,
                                          const PageServices::Reply& reply) {
        // Each command gets its own context naming the window whose page called it.
        CommandContext context{services, &caller};
        dispatchCommand(context, name, args,
                        [reply](const CommandResult& result) { reply(result.envelope()); });
    };
    pageServices.openLink = [&services](const QString& url) { services.opener.openUrl(url); };
    auto windows = std::make_unique<WindowManager>(
        profile.get(), std::move(pageServices),
        paths.configDir + QLatin1Char('/') + QLatin1String(WindowStateFile::kFileName));
    // A raw pointer into the unique_ptr; cleared after exec before the windows are destroyed.
    services.windows = windows.get();

    QObject::connect(&instance, &SingleInstance::urlsReceived, &app,
                     [&services](const QStringList& urls) { deliverToMainWindow(services, urls); });
    QObject::connect(windows.get(), &WindowManager::mainWindowClosed, &app, &QApplication::quit);
    // Window states are saved while the windows still exist, before destroyAll after exec.
    QObject::connect(&app, &QApplication::aboutToQuit, windows.get(),
                     [&windows] { windows->saveStates(); });

    // The page learns of a project given at launch with its document, and opens it at once.
    HostWindow* main = windows->create(
        config.windows.first(),
        launchUrls.isEmpty() ? QString() : HostWindow::launchUrlScript(launchUrls.first()));
    // Exits 1 without entering the loop when the main window cannot be created.
    if (!main) {
        std::fprintf(stderr, "error while running host application: no main window\n");
        return 1;
    }

    // Set-up step: the shortcuts file, then the application menu and its handler.
    const QString shortcutsPath = ShortcutsFile::pathIn(paths.configDir);
    const ShortcutsConfig shortcuts = ShortcutsFile::load(shortcutsPath);
    services.shortcuts.setPath(shortcutsPath);
    services.shortcuts.setConfig(shortcuts);
    AppMenu menu(config, *windows, services.plannerMenu, services.shortcuts);
    try {
        // The menu is built from the same loaded shortcuts handed to the services; an exception is
        // reported and ends start-up with 1.
        main->setMenuBar(menu.build(shortcuts, main));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error while running host application: %s\n", error.what());
        return 1;
    }

    // The session's end — a termination signal, or the desktop session manager asking for the
    // work to be saved — lets the page save, then quits without the close interception's
    // question about unsaved changes.
    SessionEnd sessionEnd({[&windows] {
                               HostWindow* main = windows->find(QStringLiteral("main"));
                               // False sends SessionEnd straight to quitting: no main window or a
                               // dead renderer cannot answer.
                               if (!main || !main->page()->isRendererAlive()) return false;
                               main->dispatchEvent(QString::fromLatin1(kSessionEndingEvent));
                               return true;
                           },
                           [] { QCoreApplication::exit(0); }});
    services.sessionEnd = &sessionEnd;
    // Each signal goes through SessionEnd, so a second one stops the wait; without handlers the
    // signals keep their default action.
    if (!onTerminationSignals(&app, [&sessionEnd] { sessionEnd.begin(); })) {
        std::fprintf(stderr, "quillory: termination signals will end the application at once\n");
    }
    // Direct so beginAndWait runs inside the session manager's request and its nested loop
    // finishes before the request returns.
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &sessionEnd,
        [&sessionEnd](QSessionManager&) { sessionEnd.beginAndWait(); }, Qt::DirectConnection);

    const int status = QApplication::exec();
    // Pointers are cleared first, then windows go before the profile they use.
    services.sessionEnd = nullptr;
    services.windows = nullptr;
    windows->destroyAll();
    windows.reset();
    profile.reset();
    // A non-zero status is reported and returned as the process status.
    if (status != 0) {
        std::fprintf(stderr, "error while running host application: event loop ended with %d\n",
                     status);
    }
    return status;
}
