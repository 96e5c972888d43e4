// The application's fixed configuration: product, version, identifier, start page and windows.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace quillory {

struct WindowConfig {
    QString label;
    QString page;  // route of the interface, relative to the app origin
    QString title;
    int width = 0;  // inner size, logical points
    int height = 0;
    int minWidth = 0;
    int minHeight = 0;
    bool resizable = true;
    bool maximizable = true;
    bool minimizable = true;
    bool closable = true;
    bool visible = true;
    bool focus = true;
    bool fullscreen = false;
    bool maximized = false;
    bool decorations = true;
    bool transparent = false;
    bool fileDropEnabled = false;  // page drag events must reach the planner's drag and drop
    bool acceptFirstMouse = true;
    QString theme;  // empty: follow the system until the interface sets it
};

struct AppConfig {
    QString productName;
    QString version;
    QString identifier;
    QString startPage;
    QString devServerUrl;
    QStringList bundleIcons;
    QVector<WindowConfig> windows;
};

// Builds the configuration compiled into the program. Pure: no I/O.
AppConfig buildAppConfig();

}  // namespace quillory
