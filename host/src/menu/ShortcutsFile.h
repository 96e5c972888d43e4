// "shortcuts.json": the JSON form of ShortcutsConfig, read leniently and written in key order.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <variant>

#include "menu/ShortcutsConfig.h"

namespace quillory {

struct ShortcutsParseError {
    QString message;
};

class ShortcutsFile {
  public:
    static constexpr const char* kFileName = "shortcuts.json";

    // Missing keys take their defaults and unknown keys are ignored; a value of the wrong type,
    // a repeated key or malformed JSON makes the whole text unusable.
    static std::variant<ShortcutsConfig, ShortcutsParseError> parse(const QByteArray& json);
    // The same rules for an object the interface sent.
    static std::variant<ShortcutsConfig, ShortcutsParseError> fromJson(const QJsonObject& object);

    // `version` first, then the 32 keys in table order, null for absent, two-space indentation.
    static QByteArray serialise(const ShortcutsConfig& config);
    static QJsonObject toJson(const ShortcutsConfig& config);

    // The configuration to use at start-up: the file's when it is readable, parsable and of
    // version 2 or later; the defaults otherwise. The file is never written here.
    static ShortcutsConfig load(const QString& path);
    // The file's path: in the configuration directory, or the bare name when there is none.
    static QString pathIn(const QString& configDir);
};

}  // namespace quillory
