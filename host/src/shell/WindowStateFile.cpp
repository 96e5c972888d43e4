// Lenient reading: a corrupt file gives nothing, a partial entry restores the parts it holds.
#include "shell/WindowStateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace quillory {
namespace {

// Only whole JSON numbers are accepted. For example, 800 gives 800, while 800.5, "800", true or a
// missing key give nullopt.
std::optional<int> intField(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (number != double(int(number))) return std::nullopt;
    return int(number);
}

// Any value that is not a JSON bool gives the fallback. For example, "maximized": 1 reads as
// false.
bool boolField(const QJsonObject& object, const char* key, bool fallback) {
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

}  // namespace

// Example: {"main": {"width": 900, "height": 0, "x": 10}} restores no size, because height is not
// positive, and no position, because y is missing. All four flags take their defaults.
WindowStates WindowStateFile::parse(const QByteArray& json) {
    WindowStates states;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    // Unparsable bytes, or a top level that is an array or scalar, give an empty map.
    if (!doc.isObject()) return states;
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        // A label whose value is not an object is dropped, and the other labels still load.
        if (!it.value().isObject()) continue;
        const QJsonObject entry = it.value().toObject();
        WindowGeometry geometry;
        const auto width = intField(entry, "width");
        const auto height = intField(entry, "height");
        // A size is restored only when both sides are present and positive. Half a size or a zero
        // side leaves size unset.
        if (width && height && *width > 0 && *height > 0) geometry.size = QSize(*width, *height);
        const auto x = intField(entry, "x");
        const auto y = intField(entry, "y");
        if (x && y) geometry.position = QPoint(*x, *y);
        geometry.maximized = boolField(entry, "maximized", false);
        // These fallbacks match the WindowGeometry defaults, so a missing flag reads as a freshly
        // made geometry would.
        geometry.visible = boolField(entry, "visible", true);
        geometry.decorated = boolField(entry, "decorated", true);
        geometry.fullscreen = boolField(entry, "fullscreen", false);
        states.insert(it.key(), geometry);
    }
    return states;
}

// Size and position are written only when set, and all four flags always, so parse gives back an
// equal WindowGeometry.
QByteArray WindowStateFile::serialise(const WindowStates& states) {
    QJsonObject root;
    for (auto it = states.begin(); it != states.end(); ++it) {
        const WindowGeometry& g = it.value();
        QJsonObject entry;
        if (g.size) {
            entry.insert(QStringLiteral("width"), g.size->width());
            entry.insert(QStringLiteral("height"), g.size->height());
        }
        if (g.position) {
            entry.insert(QStringLiteral("x"), g.position->x());
            entry.insert(QStringLiteral("y"), g.position->y());
        }
        entry.insert(QStringLiteral("maximized"), g.maximized);
        entry.insert(QStringLiteral("visible"), g.visible);
        entry.insert(QStringLiteral("decorated"), g.decorated);
        entry.insert(QStringLiteral("fullscreen"), g.fullscreen);
        root.insert(it.key(), entry);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

WindowStates WindowStateFile::read(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty map, the same result as a corrupt one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parse(file.readAll());
}

bool WindowStateFile::write(const QString& path, const WindowStates& states) {
    // The folder is made first, because QSaveFile creates its temporary file beside the target.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // With the direct-write fallback off, open fails when no temporary file can be made. The
    // target is then never overwritten in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = serialise(states);
    // On a short write, cancelWriting discards the temporary file and the previous file stays as
    // it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // Only commit puts the new contents in place of the target. A false return here also means the
    // old file remains.
    return file.commit();
}

}  // namespace quillory
