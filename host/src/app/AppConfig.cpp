// The values of the fixed configuration; the identifier and development server are build settings.
#include "app/AppConfig.h"

#ifndef QUILLORY_APP_IDENTIFIER
// The identifier names the per-user configuration and data directories (AppPaths::forIdentifier)
// and the desktop file name in main, so changing it moves where settings and window state are
// looked for.
#define QUILLORY_APP_IDENTIFIER "app.quillory.desktop"
#endif
#ifndef QUILLORY_DEV_SERVER_URL
#define QUILLORY_DEV_SERVER_URL "http://localhost:5173"
#endif

namespace quillory {

AppConfig buildAppConfig() {
    AppConfig config;
    config.productName = QStringLiteral("Quillory");
    config.version = QStringLiteral("1.5.19");
    config.identifier = QStringLiteral(QUILLORY_APP_IDENTIFIER);
    config.startPage = QStringLiteral("index.html");
    config.devServerUrl = QStringLiteral(QUILLORY_DEV_SERVER_URL);
    // Paths are relative to the embedded asset pack; main's applicationIcon loads the three PNG
    // entries from the same paths.
    config.bundleIcons = {
        QStringLiteral("icons/32x32.png"),      QStringLiteral("icons/128x128.png"),
        QStringLiteral("icons/128x128@2x.png"), QStringLiteral("icons/icon.icns"),
        QStringLiteral("icons/icon.ico"),
    };

    // The only window configured; main creates it from config.windows.first() and later finds it
    // by the label "main", so that label must stay.
    WindowConfig main;
    main.label = QStringLiteral("main");
    main.page = QStringLiteral("/");
    main.title = QStringLiteral("Quillory");
    // Inner size 1280×800, never smaller than 900×600, in logical points; the flags keep their
    // struct defaults.
    main.width = 1280;
    main.height = 800;
    main.minWidth = 900;
    main.minHeight = 600;
    config.windows.push_back(main);
    return config;
}

}  // namespace quillory
