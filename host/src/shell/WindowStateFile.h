// ".window-state.json": each window's size, position, maximised, visible, decorated and
// full-screen state, by window label.
#pragma once

#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

namespace quillory {

struct WindowGeometry {
    std::optional<QSize> size;  // inner size, logical points
    std::optional<QPoint> position;
    bool maximized = false;
    bool visible = true;
    bool decorated = true;
    bool fullscreen = false;

    bool operator==(const WindowGeometry&) const = default;
};

using WindowStates = QMap<QString, WindowGeometry>;

class WindowStateFile {
  public:
    static constexpr const char* kFileName = ".window-state.json";

    // A missing or unreadable file gives no states; a window entry keeps what it has.
    static WindowStates read(const QString& path);
    // Replaces the file atomically. Returns false when it could not be written.
    static bool write(const QString& path, const WindowStates& states);

    static WindowStates parse(const QByteArray& json);
    static QByteArray serialise(const WindowStates& states);
};

}  // namespace quillory
